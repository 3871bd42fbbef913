#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket::CollectTheObjects {

/// Whether the shelf is being scrolled, as its scroll events tell.
class CTOScrollEvent : public Engine::Component {
public:
    static inline bool isScrolling = false;

    void Start() override { isScrolling = false; }
    void ScrollStarted() { isScrolling = true; }
    void ScrollEnded() { isScrolling = false; }

    static void Describe(Engine::Type<CTOScrollEvent>& type) {
        type.Operation("ScrollStarted", &CTOScrollEvent::ScrollStarted)
            .Operation("ScrollEnded", &CTOScrollEvent::ScrollEnded);
    }
};

/// On a shelf item: notes taps on its collider in the log.
class ItemTapScript : public Engine::Component, public Engine::PointerClickHandler {
public:
    bool itemTapped = false;
    static inline bool listpopupOpen = false, scollingBool = false;

    void Start() override {
        listpopupOpen = false;
        scollingBool = false;
    }
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void Describe(Engine::Type<ItemTapScript>& type) { type.Field("itemTapped", &ItemTapScript::itemTapped); }
};

}  // namespace SuperMarket::CollectTheObjects
