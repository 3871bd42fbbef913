#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

struct AudioDeviceImpl;

/// One playing position of the mix, made by AudioDevice::CreateVoice; what an audio source plays through.
/// Moves, does not copy. A default-made voice, or one whose device has closed, accepts every call and plays
/// nothing.
class AudioVoice {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;

    AudioVoice() = default;
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    ~AudioVoice();

    /// Changing the clip stops the voice.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    /// Starts the clip from its beginning, or continues where Pause left it and the voice's one-shots too.
    void Play();
    /// Stops the clip and every one-shot started on this voice.
    void Stop();
    void Pause();
    /// Plays `clip` once over whatever the voice plays, at the voice's volume times `volumeScale` and at its
    /// pitch, on one of a few shared voices; when all are busy the oldest one-shot gives way.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    /// 0 to 1; applies at once to the one-shots still sounding.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    /// A speed factor: 2 plays an octave up in half the time. Kept within kMinPitch and kMaxPitch.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }

    /// Whether the clip or any one-shot of this voice is sounding (not when paused).
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Playback position in the clip, seconds.
    float Time() const;
    void SetTime(float seconds);

private:
    friend class AudioDevice;
    AudioVoice(std::shared_ptr<AudioDeviceImpl> device, int id);
    void Release();

    std::shared_ptr<AudioDeviceImpl> device_;
    int id_ = 0;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
};

}  // namespace Engine
