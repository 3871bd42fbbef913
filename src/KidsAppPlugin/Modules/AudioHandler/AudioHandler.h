#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Type.h"
#include "KidsAppPlugin/Modules/AudioHandler/CommonSound.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

namespace KidsAppPlugin::Modules::AudioHandler {

/// The music and the effects of the whole app, on the two audio sources of the facade's root (music first, then
/// effects). Effects play only while the "sounds" switch is on; music starts by a change only while "music" is on.
class AudioHandler : public QRV::GameUtils::SingletonBehaviour<AudioHandler> {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    struct AudioPairs {
        CommonSound name = CommonSound::MainAppBgMusic;
        Clip audioClip;
        static void Describe(Engine::Record<AudioPairs>& r) {
            r.Field("name", &AudioPairs::name).Field("audioClip", &AudioPairs::audioClip);
        }
    };

    static constexpr float AUDIO_VARIATION_MULTIPLIER = 0.35f;
    static constexpr float kMusicVolume = 0.85f;

    std::vector<AudioPairs> commonSounds;

    void PlayBgMusic();
    void PauseBgMusic();
    void ChangeBgMusic(Clip bgAudioClip);
    void PlayDefaultBgMusic();
    void PlayInGameBgMusic();
    void PlaySound(Clip soundAudioClip);
    void PlaySoundWithVariation(Clip soundAudioClip);
    void PlaySound(Clip soundAudioClip, float fadeInDuration);
    void StopSound();
    void StopSound(float fadeDuration);
    /// The clip of the first pair of that name, or null.
    Clip GetCommonAudioClip(CommonSound soundName) const;
    void PlayWrongSound();
    void PlayRightSound();
    void PlayButtonClickSound();
    void ButtonClickSound();
    void PlayItemTapSound();

    Engine::AudioSource* musicSource() const { return _bgAudioSource.get(); }
    Engine::AudioSource* effectsSource() const { return _soundsAudioSource.get(); }

    void Start() override;

    static void Describe(Engine::Type<AudioHandler>& type);

private:
    /// Binds the two sources, once; nothing plays before.
    bool Bind();

    Engine::Handle<Engine::AudioSource> _bgAudioSource;
    Engine::Handle<Engine::AudioSource> _soundsAudioSource;
};

}  // namespace KidsAppPlugin::Modules::AudioHandler
