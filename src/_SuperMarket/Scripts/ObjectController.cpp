/*
 * Pops an object on a press or after enough contact with the player, and plays its burst before
 * removing it. Both ways lead to Pop, which lets just the first through and starts the Burst
 * routine. The contact callbacks keep a count that FixedUpdate turns into time.
 */
#include "_SuperMarket/Scripts/ObjectController.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"

namespace SuperMarket {
namespace {

void Colour(Engine::ParticleSystem& system, Engine::Color color, float endAlpha) {
    system.colorOverLifetime.colorKeys = {{0, Engine::Color(1)}, {1, color}};
    system.colorOverLifetime.alphaKeys = {{0, 1}, {1, endAlpha}};
}

}  // namespace

void ObjectController::Start() {
    if (auto* r = object().GetComponent<Engine::SpriteRenderer>()) {
        _renderer = Engine::Handle<Engine::SpriteRenderer>(r);
        r->color = _color;
    }
    _parent = Engine::Handle<Engine::Object>(object().parent());
    if (!_particle) return;
    Colour(*_particle, _color, 0);
    Engine::Object& burst = _particle->object();
    // Child 0 is passed over, and the count check copes with a burst that has fewer children.
    for (size_t i = 1; i <= 2 && i < burst.childCount(); ++i)
        if (auto* child = burst.child(i)->GetComponent<Engine::ParticleSystem>()) Colour(*child, _color, 1);
}

void ObjectController::FixedUpdate() {
    if (_playerContacts <= 0 || _processed) return;
    // The time is not reset when contact ends, so touches of 1.5 s and 0.5 s add up to a pop.
    // Several contacts at once still add one step.
    _timeElapsed += Engine::Runtime::fixedDeltaTime;
    // Summed steps of 0.02 s fall a hair short of whole seconds in floating point.
    if (_timeElapsed + kStepSlack >= kContactToPop) Pop();
}

void ObjectController::OnPointerDown(Engine::PointerEventData&) { Pop(); }

void ObjectController::OnCollisionEnter2D(Engine::Collider2D& other) {
    if (other.object().CompareTag(PlayerTag)) ++_playerContacts;
}

void ObjectController::OnCollisionExit2D(Engine::Collider2D& other) {
    // The guard keeps an unmatched exit from pushing the count below zero, which would cancel out
    // a later touch.
    if (other.object().CompareTag(PlayerTag) && _playerContacts > 0) --_playerContacts;
}

void ObjectController::Pop() {
    if (_processed) return;
    // Set before the routine starts, since the object stays alive during the burst and could be
    // pressed again.
    _processed = true;
    StartRoutine(Burst());
}

Engine::Routine ObjectController::Burst() {
    if (_renderer) _renderer->SetEnabled(false);
    Engine::Handle<Engine::ParticleSystem> burst = _particle;
    if (burst) {
        Engine::Object* top = &object();
        while (top->parent()) top = top->parent();
        if (top != &object()) burst->object().SetParent(top);
        burst->Play();
        // A burst destroyed early also ends the wait, so the object itself is still removed.
        Engine::Until played([burst] { return !burst || !burst->isPlaying(); });
        co_await played;
        if (burst) Engine::Object::Destroy(&burst->object());
    }
    Engine::Object::Destroy(&object());
}

}  // namespace SuperMarket
