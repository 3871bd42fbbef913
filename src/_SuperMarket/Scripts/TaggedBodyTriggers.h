#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket {

/// Relays trigger contacts with bodies that carry a `TaggedBodyTriggers` of the same tag (exact text); any other
/// contact is ignored.
class TaggedBodyTriggers : public Engine::Component {
public:
    std::string _tagToCompare;
    Engine::Event<Engine::Collider2D*> OnEnter, OnStay, OnExit;

    void OnTriggerEnter2D(Engine::Collider2D& other) override { Relay(other, OnEnter); }
    void OnTriggerStay2D(Engine::Collider2D& other) override { Relay(other, OnStay); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { Relay(other, OnExit); }

    static void Describe(Engine::Type<TaggedBodyTriggers>& type) {
        type.Field("_tagToCompare", &TaggedBodyTriggers::_tagToCompare)
            .Event("OnEnter", &TaggedBodyTriggers::OnEnter)
            .Event("OnStay", &TaggedBodyTriggers::OnStay)
            .Event("OnExit", &TaggedBodyTriggers::OnExit);
    }

private:
    void Relay(Engine::Collider2D& other, Engine::Event<Engine::Collider2D*>& event);
};

}  // namespace SuperMarket
