#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/ScrollRect.h"

namespace SuperMarket::CollectTheObjects {

/// One of the shelf's scroll buttons: held while the pointer is down on it.
class ScrollButtonHandler : public Engine::Component {
public:
    bool isDown = false;

    void OnButtonDown();
    void OnButtonUp();

    static void Describe(Engine::Type<ScrollButtonHandler>& type);
};

/// Scrolls its scroll view sideways each frame while its left or right button is held.
class ScrollWithButtons : public Engine::Component {
public:
    static constexpr float kSpeedPerUnit = 0.0005f;  // of the view's range a frame, for each unit of half height

    Engine::Handle<ScrollButtonHandler> _leftButton, _rightButton;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnLeftButtonDown();
    void OnRightButtonDown();

    float scrollSpeed() const { return _scrollSpeed; }

    static void Describe(Engine::Type<ScrollWithButtons>& type);

private:
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    float _scrollSpeed = 0.001f;
};

}  // namespace SuperMarket::CollectTheObjects
