#pragma once

#include <memory>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket {

/// Plays one particle effect wherever it is asked to: the effect is made from its template on first use, at the
/// scene's top, and the same one serves every later call.
class ParticleEffectPlayer : public Engine::Component {
public:
    std::shared_ptr<Engine::Template> _particleEffectPrefab;
    Engine::Handle<Engine::ParticleSystem> _particleSystem;
    Engine::Handle<Engine::Object> _particleSystemTF;

    void Start() override;
    void PlayParticleEffect(Engine::Object* particleEffectPositionTF);

    static void Describe(Engine::Type<ParticleEffectPlayer>& type);
};

}  // namespace SuperMarket
