#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioVoice.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class AudioDevice;

/// Plays clips on its object through the current audio device (`AudioDevice::Current()`); with none it is
/// silent and never playing. The fields apply at the next play call or late update, so a tween of `volume`
/// is heard. Disabling the component stops it; enabling it plays `clip` when `playOnAwake`.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // 0 to 1
    float pitch = 1;   // a speed factor
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    /// Plays `clip` from its start (again, when it already plays).
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `oneShot` once over whatever the source plays, at its volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    /// Whether the clip or a one-shot is sounding (not while paused).
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Describe(Type<AudioSource>& type);

private:
    AudioVoice& Voice();
    void Apply();
    void PlayClipOnce(std::shared_ptr<const AudioClip> oneShot) { PlayOneShot(std::move(oneShot)); }

    AudioVoice voice_;
    const AudioDevice* device_ = nullptr;  // what voice_ plays through, for telling a change of device
    bool hasVoice_ = false;
};

}  // namespace Engine
