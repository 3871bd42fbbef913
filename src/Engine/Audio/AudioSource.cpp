/*
 * Drives one AudioVoice from the public fields of a component. Calls that may start or move
 * playback go through Voice, which makes the voice on first need or after a change of device, and
 * then copies the fields in with Apply. Stop, Pause and the queries touch a voice that already
 * exists and make none, so a source that has not been used holds no voice.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioDevice.h"

namespace Engine {

AudioVoice& AudioSource::Voice() {
    AudioDevice* device = AudioDevice::Current();
    // Having no device also counts as having a voice: an empty one is kept with device_ null, and
    // it is replaced once a device becomes current.
    if (!hasVoice_ || device != device_) {
        voice_ = device ? device->CreateVoice() : AudioVoice();
        device_ = device;
        hasVoice_ = true;
    }
    Apply();
    return voice_;
}

// Pushes just the values that differ. For the clip this matters, since setting it stops the voice,
// and LateUpdate comes here every frame.
void AudioSource::Apply() {
    const float heard = mute ? 0.0f : volume;
    if (voice_.Volume() != heard) voice_.SetVolume(heard);
    if (voice_.Pitch() != pitch) voice_.SetPitch(pitch);
    if (voice_.Loop() != loop) voice_.SetLoop(loop);
    if (voice_.Clip() != clip) voice_.SetClip(clip);
}

void AudioSource::Play() {
    AudioVoice& voice = Voice();
    // Play on a paused voice would continue from where it halted, so it is stopped first to start
    // from the beginning.
    if (voice.IsPaused()) voice.Stop();
    voice.Play();
}

void AudioSource::Stop() {
    if (hasVoice_) voice_.Stop();
}

void AudioSource::Pause() {
    if (hasVoice_) voice_.Pause();
}

void AudioSource::UnPause() {
    if (hasVoice_ && voice_.IsPaused()) Voice().Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (oneShot) Voice().PlayOneShot(std::move(oneShot), volumeScale);
}

bool AudioSource::isPlaying() const { return hasVoice_ && voice_.IsPlaying(); }

float AudioSource::time() const { return hasVoice_ ? voice_.Time() : 0.0f; }

void AudioSource::SetTime(float seconds) { Voice().SetTime(seconds); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
    if (hasVoice_) Apply();
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause)
        .Operation("PlayOneShot", &AudioSource::PlayClipOnce);
}

}  // namespace Engine
