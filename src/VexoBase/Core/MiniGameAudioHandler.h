#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::Scripts {

/// A mini-game's own sound player: it passes the game's sounds to the facade's players, and `CanPlaySound` off
/// silences its effects. The runner and the back button stop the effects of every one in the scene.
class MiniGameAudioHandler : public Engine::Component {
public:
    static constexpr float kDefaultFade = 0.5f;  // seconds

    bool CanPlaySound = true;

    void PlaySound(std::shared_ptr<Engine::AudioClip> clip);
    void PlaySoundWithVariation(std::shared_ptr<Engine::AudioClip> clip);
    void PlaySoundWithFading(std::shared_ptr<Engine::AudioClip> clip, float fadeInDuration);
    void PlaySoundWithFading(std::shared_ptr<Engine::AudioClip> clip) {
        PlaySoundWithFading(std::move(clip), kDefaultFade);
    }
    void StopSound();
    void StopSoundWithFading(float fadeDuration);
    void PlayBgSound(std::shared_ptr<Engine::AudioClip> clip);

    /// Every one in the active scene.
    static std::vector<MiniGameAudioHandler*> AllInScene();

    static void Describe(Engine::Type<MiniGameAudioHandler>& type);

private:
    void FadeInFromData(std::shared_ptr<Engine::AudioClip> clip) { PlaySoundWithFading(std::move(clip)); }
};

}  // namespace VexoBase::Core::Scripts
