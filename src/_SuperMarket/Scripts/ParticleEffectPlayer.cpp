/*
 * Moves a particle system to the place of a given object and plays it there, first creating it
 * from the template if none is set. With neither a system nor a usable template, a call does
 * nothing.
 */
#include "_SuperMarket/Scripts/ParticleEffectPlayer.h"

#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"

namespace SuperMarket {

void ParticleEffectPlayer::Start() {
    // When only the system is set, its own object becomes the one that is moved.
    if (_particleSystem && !_particleSystemTF)
        _particleSystemTF = Engine::Handle<Engine::Object>(&_particleSystem->object());
}

void ParticleEffectPlayer::PlayParticleEffect(Engine::Object* particleEffectPositionTF) {
    if (!particleEffectPositionTF) return;
    glm::vec3 at = particleEffectPositionTF->transform().position();
    if (!_particleSystem && _particleEffectPrefab && _particleEffectPrefab->data) {
        Engine::Object* effect =
            Engine::Loader::Instantiate(*_particleEffectPrefab->data, nullptr, Engine::Loader::DefaultEnvironment());
        effect->transform().SetPosition(at);
        // glm::quat takes w first here, so this is the identity rotation.
        effect->transform().SetRotation(glm::quat(1, 0, 0, 0));
        if (auto* system = effect->GetComponentInChildren<Engine::ParticleSystem>()) {
            _particleSystem = Engine::Handle<Engine::ParticleSystem>(system);
            _particleSystemTF = Engine::Handle<Engine::Object>(&system->object());
        }
    }
    if (!_particleSystem) return;
    // The system's own object is moved, so a system on a child plays at the exact spot even if it
    // sits off the effect's root.
    if (_particleSystemTF) _particleSystemTF->transform().SetPosition(at);
    _particleSystem->Play();
}

void ParticleEffectPlayer::Describe(Engine::Type<ParticleEffectPlayer>& type) {
    type.Field("_particleEffectPrefab", &ParticleEffectPlayer::_particleEffectPrefab)
        .Field("_particleSystem", &ParticleEffectPlayer::_particleSystem)
        .Field("_particleSystemTF", &ParticleEffectPlayer::_particleSystemTF)
        .Operation("PlayParticleEffect", &ParticleEffectPlayer::PlayParticleEffect);
}

}  // namespace SuperMarket
