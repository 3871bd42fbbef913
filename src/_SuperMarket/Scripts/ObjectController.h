#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket {

/// A pop-able object of one colour: pressed, or touched by a "Player" body for 2 s in all, it bursts into
/// particles of its colour, once. The burst outlives the object and both go when it has played.
class ObjectController : public Engine::Component, public Engine::PointerDownHandler {
public:
    static constexpr float kContactToPop = 2;  // seconds of contact, summed over every touch
    static constexpr float kStepSlack = 1e-4f;
    static inline const char* const PlayerTag = "Player";

    Engine::Color _color{1};
    Engine::Handle<Engine::ParticleSystem> _particle;  // the burst; its second and third child systems are coloured

    void Start() override;
    void FixedUpdate() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnCollisionEnter2D(Engine::Collider2D& other) override;
    void OnCollisionExit2D(Engine::Collider2D& other) override;

    bool processed() const { return _processed; }
    float timeElapsed() const { return _timeElapsed; }

    static void Describe(Engine::Type<ObjectController>& type) {
        type.Field("_color", &ObjectController::_color).Field("_particle", &ObjectController::_particle);
    }

private:
    void Pop();
    Engine::Routine Burst();

    Engine::Handle<Engine::SpriteRenderer> _renderer;
    Engine::Handle<Engine::Object> _parent;
    float _timeElapsed = 0;
    int _playerContacts = 0;
    bool _processed = false;
};

}  // namespace SuperMarket
