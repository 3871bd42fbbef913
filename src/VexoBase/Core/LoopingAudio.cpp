/*
 * Plays a clip on an audio source that is created on first use, with volume tweens for fading in
 * and out. The play methods first kill any running fade and then check the sound setting, so
 * nothing starts while sounds are off. StopSound fades to zero and stops the source when the fade
 * completes.
 */
#include "VexoBase/Core/LoopingAudio.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "KidsAppPlugin/PrefsHandler.h"

namespace VexoBase::Core::Scripts {
namespace {

Engine::FloatTween& VolumeTo(Engine::AudioSource& source, float to, float duration) {
    Engine::AudioSource* s = &source;
    // The source is set as the tween's target so that Kill(source) can find the fade.
    return Engine::Tweens::To<float>(
               source, [s] { return s->volume; }, [s](const float& v) { s->volume = v; }, to, duration)
        .SetTarget(static_cast<const Engine::Component*>(s));
}

bool SoundsOn() { return KidsAppPlugin::PrefsHandler::GetStatus(KidsAppPlugin::PrefsAttribute::SoundsStatus); }

}  // namespace

Engine::AudioSource& LoopingAudio::Source() {
    if (!audioSource) {
        Engine::AudioSource* made = object().AddComponent<Engine::AudioSource>();
        made->loop = true;
        made->playOnAwake = false;
        // The clip is taken over only at creation; later changes go through ChangeClip.
        made->clip = audioClip;
        audioSource = made;
    }
    return *audioSource;
}

void LoopingAudio::PlaySound() {
    Engine::AudioSource& source = Source();
    // A fade-out left running would stop the new playback on completion.
    Engine::Tweens::Kill(source);
    if (!SoundsOn()) return;
    source.volume = 0;
    source.pitch = 1;
    source.Play();
    VolumeTo(source, kVolume, kFade);
}

void LoopingAudio::PlaySoundWithVariation() {
    Engine::AudioSource& source = Source();
    Engine::Tweens::Kill(source);
    if (!SoundsOn()) return;
    auto& random = Engine::Random::Shared();
    // A multiplier of 0.1 would give a volume from 0.9 to 1 and a pitch from 0.9 to 1.1.
    source.volume = random.Range(1 - AudioVariationMultiplier, 1.0f);
    source.pitch = random.Range(1 - AudioVariationMultiplier, 1 + AudioVariationMultiplier);
    source.Play();
}

void LoopingAudio::StopSound() {
    Engine::AudioSource& source = Source();
    // The source may be gone before the fade ends.
    Engine::Handle<Engine::AudioSource> kept(&source);
    VolumeTo(source, 0, kFade).OnComplete([kept] {
        if (kept) kept->Stop();
    });
}

void LoopingAudio::ChangeClip(std::shared_ptr<Engine::AudioClip> clip) { Source().clip = std::move(clip); }

void LoopingAudio::Describe(Engine::Type<LoopingAudio>& type) {
    type.Field("audioClip", &LoopingAudio::audioClip)
        .Operation("PlaySound", &LoopingAudio::PlaySound)
        .Operation("PlaySoundWithVariation", &LoopingAudio::PlaySoundWithVariation)
        .Operation("StopSound", &LoopingAudio::StopSound);
}

}  // namespace VexoBase::Core::Scripts
