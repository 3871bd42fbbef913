/*
 * Plays music on one audio source and effects on another, told apart by their order on the object.
 * Start binds them, and until then the playing and stopping methods do nothing. All effects share
 * one source's volume and pitch, so each new effect first ends a running fade and then sets both
 * values afresh. The shared sounds are looked up by name in a list filled by data and handed to
 * the general methods.
 */
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"

#include "Engine/Core/Random.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/PluginManager.h"
#include "KidsAppPlugin/PrefsHandler.h"

namespace KidsAppPlugin::Modules::AudioHandler {
namespace {

bool SoundsOn() { return PrefsHandler::GetStatus(PrefsAttribute::SoundsStatus); }
bool MusicOn() { return PrefsHandler::GetStatus(PrefsAttribute::MusicStatus); }

// The source is the tween's target, so that Kill on that source can end a fade before the next
// effect sets the volume.
Engine::FloatTween& VolumeTween(Engine::AudioSource& source, float to, float duration) {
    Engine::AudioSource* s = &source;
    return Engine::Tweens::To<float>(
               source, [s] { return s->volume; }, [s](const float& v) { s->volume = v; }, to, duration)
        .SetTarget(static_cast<const Engine::Component*>(s));
}

}  // namespace

void AudioHandler::Start() {
    // The facade binds its handlers before this one looks for its own sources; without a facade
    // the step is skipped.
    if (auto* facade = PluginManager::Instance()) facade->BindHandlers();
    Bind();
}

bool AudioHandler::Bind() {
    // A repeated call stops here, so it does not reset the music volume.
    if (_bgAudioSource && _soundsAudioSource) return true;
    auto sources = object().GetComponents<Engine::AudioSource>();
    // With fewer than two sources neither is bound and the handler stays silent. Only their order
    // gives them their roles, so swapping them on the object swaps music and effects.
    if (sources.size() < 2) return false;
    _bgAudioSource = sources[0];
    _soundsAudioSource = sources[1];
    _bgAudioSource->volume = kMusicVolume;
    return true;
}

void AudioHandler::PlayBgMusic() {
    // The music switch is not read here, unlike in ChangeBgMusic: a caller that must respect it
    // has to test it first.
    if (_bgAudioSource) _bgAudioSource->Play();
}

void AudioHandler::PauseBgMusic() {
    if (_bgAudioSource) _bgAudioSource->Pause();
}

void AudioHandler::ChangeBgMusic(Clip bgAudioClip) {
    if (!_bgAudioSource) return;
    _bgAudioSource->Pause();
    _bgAudioSource->clip = std::move(bgAudioClip);
    // With music off the new clip is still stored, so a later PlayBgMusic plays it. A null clip
    // leaves the source paused with nothing to play.
    if (MusicOn() && _bgAudioSource->clip) _bgAudioSource->Play();
}

void AudioHandler::PlayDefaultBgMusic() { ChangeBgMusic(GetCommonAudioClip(CommonSound::MainAppBgMusic)); }

void AudioHandler::PlayInGameBgMusic() { ChangeBgMusic(GetCommonAudioClip(CommonSound::InGameBGMusic)); }

void AudioHandler::PlaySound(Clip soundAudioClip) {
    if (!SoundsOn() || !_soundsAudioSource || !soundAudioClip) return;
    // A fade left running would go on writing the volume after it is set to 1 below.
    Engine::Tweens::Kill(*_soundsAudioSource);
    _soundsAudioSource->volume = 1;
    // Undoes the random pitch that PlaySoundWithVariation may have left on the shared source.
    _soundsAudioSource->pitch = 1;
    _soundsAudioSource->PlayOneShot(std::move(soundAudioClip));
}

void AudioHandler::PlaySoundWithVariation(Clip soundAudioClip) {
    if (!SoundsOn() || !_soundsAudioSource || !soundAudioClip) return;
    auto& random = Engine::Random::Shared();
    Engine::Tweens::Kill(*_soundsAudioSource);
    // With the multiplier at 0.35 the volume falls between 0.65 and 1 and the pitch between 0.65
    // and 1.35. The volume varies only downwards, so it does not exceed full.
    _soundsAudioSource->volume = random.Range(1 - AUDIO_VARIATION_MULTIPLIER, 1.0f);
    _soundsAudioSource->pitch = random.Range(1 - AUDIO_VARIATION_MULTIPLIER, 1 + AUDIO_VARIATION_MULTIPLIER);
    _soundsAudioSource->PlayOneShot(std::move(soundAudioClip));
}

void AudioHandler::PlaySound(Clip soundAudioClip, float fadeInDuration) {
    if (!SoundsOn() || !_soundsAudioSource || !soundAudioClip) return;
    Engine::Tweens::Kill(*_soundsAudioSource);
    // The fade starts from the source's current volume, so it has to be 0 before the tween to 1 is
    // made.
    _soundsAudioSource->volume = 0;
    _soundsAudioSource->pitch = 1;
    _soundsAudioSource->PlayOneShot(std::move(soundAudioClip));
    VolumeTween(*_soundsAudioSource, 1, fadeInDuration);
}

void AudioHandler::StopSound() {
    if (_soundsAudioSource) _soundsAudioSource->Stop();
}

void AudioHandler::StopSound(float fadeDuration) {
    if (!_soundsAudioSource) return;
    // The fade outlasts this call, so its end holds a handle and tests it in case the source is
    // gone by then.
    Engine::Handle<Engine::AudioSource> source(_soundsAudioSource);
    VolumeTween(*_soundsAudioSource, 0, fadeDuration).OnComplete([source] {
        if (!source) return;
        source->Stop();
        // Restored only after the stop, so the end of the faded sound does not jump back to full
        // volume.
        source->volume = 1;
    });
}

AudioHandler::Clip AudioHandler::GetCommonAudioClip(CommonSound soundName) const {
    for (const AudioPairs& pair : commonSounds)
        if (pair.name == soundName) return pair.audioClip;
    // Callers accept null: PlaySound ignores it, while ChangeBgMusic pauses the music and clears
    // the clip.
    return nullptr;
}

// These shortcuts go through PlaySound, so they obey the sounds switch, and a name without a clip
// makes no sound.
void AudioHandler::PlayWrongSound() { PlaySound(GetCommonAudioClip(CommonSound::WrongFeedback)); }
void AudioHandler::PlayRightSound() { PlaySound(GetCommonAudioClip(CommonSound::RightFeedback)); }
void AudioHandler::PlayButtonClickSound() { PlaySound(GetCommonAudioClip(CommonSound::PlayButtonClick)); }
void AudioHandler::ButtonClickSound() { PlaySound(GetCommonAudioClip(CommonSound::ButtonClick)); }
void AudioHandler::PlayItemTapSound() { PlaySound(GetCommonAudioClip(CommonSound::ItemPick)); }

void AudioHandler::Describe(Engine::Type<AudioHandler>& type) {
    type.Field("commonSounds", &AudioHandler::commonSounds)
        .Operation("PlayWrongSound", &AudioHandler::PlayWrongSound)
        .Operation("PlayRightSound", &AudioHandler::PlayRightSound)
        .Operation("PlayButtonClickSound", &AudioHandler::PlayButtonClickSound)
        .Operation("ButtonClickSound", &AudioHandler::ButtonClickSound)
        .Operation("PlayItemTapSound", &AudioHandler::PlayItemTapSound);
}

}  // namespace KidsAppPlugin::Modules::AudioHandler
