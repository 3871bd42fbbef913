#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Routine.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/SpriteRendererGroup.h"

namespace VexoBase::Core::GameTemplates::DrivingTwoLanes {

class DTLManager;

/// A pickup or an obstacle on the road, placed by `InteractableObjectHandler`. The first frame its collider touches
/// the vehicle's, it acts once: a pickup plays its sound and particles, hides its graphics and raises the manager's
/// `OnPickObject`; an obstacle plays its own, blinks the vehicle red, hides its graphics and raises `OnHitObject`.
class InteractableObject : public Engine::Component {
public:
    static constexpr float kBlink = 0.1f;  // seconds of each colour of the blink
    static constexpr glm::vec4 kHitColour{1, 0, 0, 1};

    Engine::Handle<Engine::BoxCollider2D> _selfInteractionCol;
    Engine::Handle<Engine::Object> _graphics;
    std::shared_ptr<Engine::AudioClip> _pickUpSound, _hitSound;
    Engine::Handle<Engine::ParticleSystem> _pickUpParticle, _hitParticle;

    void Init(DTLManager* manager, Engine::BoxCollider2D* interactionCollider,
              GameUtils::Scripts::SpriteRendererGroup* spriteRendererGroup, bool isPickable);

    bool isPickable() const { return _isPickable; }
    bool processed() const { return _processed; }

    void Update() override;

    static void Describe(Engine::Type<InteractableObject>& type);

private:
    void Process();
    static Engine::Routine Blink(Engine::Handle<GameUtils::Scripts::SpriteRendererGroup> group);

    Engine::Handle<DTLManager> _manager;
    Engine::Handle<Engine::BoxCollider2D> _vehicleInteractionCol;
    Engine::Handle<GameUtils::Scripts::SpriteRendererGroup> _spriteRendererGroup;
    bool _isPickable = false;
    bool _processed = false;
};

}  // namespace VexoBase::Core::GameTemplates::DrivingTwoLanes
