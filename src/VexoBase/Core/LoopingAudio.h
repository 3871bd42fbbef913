#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::Scripts {

/// Plays one clip in a loop on an audio source of its own, made on first use; it fades in to 0.8 and out to
/// silence over 0.5 s, and starts only while the "sounds" switch is on.
class LoopingAudio : public Engine::Component {
public:
    static constexpr float AudioVariationMultiplier = 0.35f;
    static constexpr float kVolume = 0.8f;
    static constexpr float kFade = 0.5f;  // seconds

    std::shared_ptr<Engine::AudioClip> audioClip;

    void PlaySound();
    void PlaySoundWithVariation();
    void StopSound();
    void ChangeClip(std::shared_ptr<Engine::AudioClip> clip);

    static void Describe(Engine::Type<LoopingAudio>& type);

private:
    Engine::AudioSource& Source();
    Engine::Handle<Engine::AudioSource> audioSource;
};

}  // namespace VexoBase::Core::Scripts
