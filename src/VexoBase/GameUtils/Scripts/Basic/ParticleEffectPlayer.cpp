/*
 * Moves a particle effect to an object's position and plays it, making the effect from the
 * template if none is set. The one made is kept, so later calls move and play it again.
 */
#include "VexoBase/GameUtils/Scripts/Basic/ParticleEffectPlayer.h"

#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::GameUtils::Scripts::Basic {

void ParticleEffectPlayer::Start() {
    if (_particleSystem && !_particleSystemTF) _particleSystemTF = &_particleSystem->transform();
}

void ParticleEffectPlayer::PlayParticleEffect(Engine::Object* at) {
    if (!at) return;
    glm::vec3 where = at->transform().position();
    if (!_particleSystem) {
        if (!_particleEffectPrefab || !_particleEffectPrefab->data) return;
        Engine::Object* made =
            Engine::Loader::Instantiate(*_particleEffectPrefab->data, nullptr, Engine::Loader::DefaultEnvironment());
        made->transform().SetPosition(where);
        // The quaternion takes w first, so this is no rotation; an effect assigned beforehand
        // keeps its own.
        made->transform().SetRotation(glm::quat(1, 0, 0, 0));
        _particleSystem = made->GetComponentInChildren<Engine::ParticleSystem>(true);
        if (!_particleSystem) return;
    }
    // Fetched again on each call, as the system may have been made after Start; it may also sit
    // below the created root, so it is positioned itself.
    _particleSystemTF = &_particleSystem->transform();
    _particleSystemTF->SetPosition(where);
    _particleSystem->Play();
}

void ParticleEffectPlayer::Describe(Engine::Type<ParticleEffectPlayer>& type) {
    type.Field("_particleEffectPrefab", &ParticleEffectPlayer::_particleEffectPrefab)
        .Field("_particleSystem", &ParticleEffectPlayer::_particleSystem)
        .Operation("PlayParticleEffect", &ParticleEffectPlayer::PlayParticleEffect);
}

}  // namespace VexoBase::GameUtils::Scripts::Basic
