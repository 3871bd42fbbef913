/*
 * Turns the vehicle's first touch into feedback and one event on the `DTLManager`. `Init` hands
 * over the vehicle's side of the link, and until both colliders are known `Update` does nothing.
 * After that `Update` polls the two boxes each frame and calls `Process` once, which picks the
 * pickup or the obstacle branch and lets `Blink` run on as a routine of its own.
 */
#include "VexoBase/GameTemplates/DrivingTwoLanes/InteractableObject.h"

#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "VexoBase/GameTemplates/DrivingTwoLanes/DTLManager.h"

namespace VexoBase::Core::GameTemplates::DrivingTwoLanes {
namespace {

// Stays silent when the clip is unset or no audio handler exists, so callers need no checks.
void Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    using KidsAppPlugin::Modules::AudioHandler::AudioHandler;
    if (clip)
        if (AudioHandler* audio = AudioHandler::Instance()) audio->PlaySound(clip);
}

}  // namespace

void InteractableObject::Init(DTLManager* manager, Engine::BoxCollider2D* interactionCollider,
                              GameUtils::Scripts::SpriteRendererGroup* spriteRendererGroup, bool isPickable) {
    _manager = Engine::Handle<DTLManager>(manager);
    _vehicleInteractionCol = Engine::Handle<Engine::BoxCollider2D>(interactionCollider);
    _spriteRendererGroup = Engine::Handle<GameUtils::Scripts::SpriteRendererGroup>(spriteRendererGroup);
    _isPickable = isPickable;
}

void InteractableObject::Update() {
    if (_processed || !_selfInteractionCol || !_vehicleInteractionCol) return;
    if (_selfInteractionCol->IsTouching(*_vehicleInteractionCol)) Process();
}

void InteractableObject::Process() {
    // Set before any effect or event, so later frames stop at the first test in `Update`.
    _processed = true;
    if (_isPickable) {
        Play(_pickUpSound);
        if (_pickUpParticle) _pickUpParticle->Play();
    } else {
        Play(_hitSound);
        if (_hitParticle) _hitParticle->Play();
        // The blink runs on the vehicle's group, so that it ends with the vehicle and not with this object.
        if (_spriteRendererGroup) _spriteRendererGroup->StartRoutine(Blink(_spriteRendererGroup));
    }
    if (_graphics) _graphics->SetActive(false);
    // Raised last, so a listener finds `processed()` true and the graphics already switched off.
    if (_manager) (_isPickable ? _manager->OnPickObject : _manager->OnHitObject)();
}

// Static, with the handle taken by value: the routine keeps its own copy and never touches this
// object. The group is tested again after each wait because it may have gone meanwhile. Red, white
// and red last 0.1 s each, so white is restored after 0.3 s.
Engine::Routine InteractableObject::Blink(Engine::Handle<GameUtils::Scripts::SpriteRendererGroup> group) {
    for (glm::vec4 colour : {kHitColour, glm::vec4(1), kHitColour}) {
        if (!group) co_return;
        group->SetColor(colour);
        co_await Engine::Seconds(kBlink);
    }
    if (group) group->SetColor(glm::vec4(1));
}

void InteractableObject::Describe(Engine::Type<InteractableObject>& type) {
    type.Field("_selfInteractionCol", &InteractableObject::_selfInteractionCol)
        .Field("_graphics", &InteractableObject::_graphics)
        .Field("_pickUpSound", &InteractableObject::_pickUpSound)
        .Field("_hitSound", &InteractableObject::_hitSound)
        .Field("_pickUpParticle", &InteractableObject::_pickUpParticle)
        .Field("_hitParticle", &InteractableObject::_hitParticle);
}

}  // namespace VexoBase::Core::GameTemplates::DrivingTwoLanes
