/*
 * Passes each call on to the device state that voices share, looking up its own source by id. The
 * voice keeps its clip, volume, pitch and loop itself, so the setters record the value before
 * asking whether the device can be used, and the getters answer without one. One-shots are found
 * by the voice's id as their owner, which is how stopping, pausing and volume reach them too.
 */
#include "Engine/Audio/AudioVoice.h"

#include <algorithm>
#include <utility>

#include "Engine/Audio/AudioDeviceInternal.h"

namespace Engine {

AudioVoice::AudioVoice(std::shared_ptr<AudioDeviceImpl> device, int id) : device_(std::move(device)), id_(id) {}

AudioVoice::AudioVoice(AudioVoice&& other) noexcept { *this = std::move(other); }

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    if (this != &other) {
        // Gives back this voice's own id before taking the other's. The exchanges below leave the
        // other with no device, so its destructor removes nothing.
        Release();
        device_ = std::exchange(other.device_, nullptr);
        id_ = std::exchange(other.id_, 0);
        clip_ = std::move(other.clip_);
        volume_ = other.volume_;
        pitch_ = other.pitch_;
        loop_ = other.loop_;
    }
    return *this;
}

AudioVoice::~AudioVoice() { Release(); }

void AudioVoice::Release() {
    if (device_) device_->RemoveVoice(id_);
    device_.reset();
    id_ = 0;
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    if (!device_ || !device_->Use()) return;
    if (ALuint source = device_->SourceOf(id_)) device_->Attach(source, clip_);
}

void AudioVoice::Play() {
    if (!device_) return;
    // Asked before anything starts, since it decides between continuing and a fresh start. A fresh
    // start is noted in `played` even on a device that cannot be used; a continued one is not
    // noted again.
    bool paused = IsPaused();
    if (clip_ && !paused) device_->played.push_back(clip_->Name());
    if (!device_->Use()) return;
    if (paused)
        device_->ForOneShots(id_, [](auto& shot) {
            // Starting a source that already plays would rewind it, so one-shots that are not
            // paused are left alone.
            if (SourceState(shot.source) == AL_PAUSED) alSourcePlay(shot.source);
        });
    ALuint source = device_->SourceOf(id_);
    // Comes after the one-shots, so they continue even when the voice has no clip of its own.
    if (!source || !clip_) return;
    alSourcef(source, AL_GAIN, volume_);
    alSourcef(source, AL_PITCH, pitch_);
    device_->Play(source, loop_);
}

void AudioVoice::Stop() {
    if (!device_ || !device_->Use()) return;
    device_->ForOneShots(id_, [this](auto& shot) { device_->Stop(shot.source); });
    if (ALuint source = device_->SourceOf(id_)) device_->Stop(source);
}

void AudioVoice::Pause() {
    if (!device_ || !device_->Use()) return;
    device_->ForOneShots(id_, [this](auto& shot) { device_->Pause(shot.source); });
    if (ALuint source = device_->SourceOf(id_)) device_->Pause(source);
}

void AudioVoice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!device_ || !clip) return;
    device_->PlayOneShot(id_, std::move(clip), std::max(volumeScale, 0.0f), volume_, pitch_);
}

void AudioVoice::SetLoop(bool loop) {
    loop_ = loop;
    if (!device_ || !device_->Use()) return;
    if (ALuint source = device_->SourceOf(id_)) device_->SetLoop(source, loop);
}

void AudioVoice::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!device_ || !device_->Use()) return;
    if (ALuint source = device_->SourceOf(id_)) alSourcef(source, AL_GAIN, volume_);
    // Each one-shot keeps the scale it was started with: a voice volume of 0.5 and a scale of 0.8
    // give a gain of 0.4.
    device_->ForOneShots(id_, [this](auto& shot) { alSourcef(shot.source, AL_GAIN, volume_ * shot.scale); });
}

void AudioVoice::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (!device_ || !device_->Use()) return;
    // Reaches the voice's own source alone; one-shots already sounding keep the pitch they were
    // started with.
    if (ALuint source = device_->SourceOf(id_)) alSourcef(source, AL_PITCH, pitch_);
}

bool AudioVoice::IsPlaying() const {
    if (!device_ || !device_->Use()) return false;
    bool playing = device_->StateOf(device_->SourceOf(id_)) == AL_PLAYING;
    device_->ForOneShots(
        id_, [this, &playing](auto& shot) { playing = playing || device_->StateOf(shot.source) == AL_PLAYING; });
    return playing;
}

// One paused one-shot is enough, so this and IsPlaying can both be true, as when a one-shot is
// started after Pause.
bool AudioVoice::IsPaused() const {
    if (!device_ || !device_->Use()) return false;
    bool paused = device_->StateOf(device_->SourceOf(id_)) == AL_PAUSED;
    device_->ForOneShots(
        id_, [this, &paused](auto& shot) { paused = paused || device_->StateOf(shot.source) == AL_PAUSED; });
    return paused;
}

float AudioVoice::Time() const {
    if (!device_ || !device_->Use()) return 0;
    ALuint source = device_->SourceOf(id_);
    return source ? device_->Offset(source) : 0.0f;
}

void AudioVoice::SetTime(float seconds) {
    if (!device_ || !device_->Use() || !clip_) return;
    if (ALuint source = device_->SourceOf(id_)) device_->SetOffset(source, *clip_, seconds);
}

}  // namespace Engine
