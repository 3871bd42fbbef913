#pragma once

// The device's state behind AudioDevice and AudioVoice. Private to the audio module.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"

namespace Engine {

struct AudioDeviceImpl {
    static constexpr std::size_t kOneShotVoices = 16;

    AudioDevice::Kind kind = AudioDevice::Kind::Silent;
    AudioDevice::SampleType sampleType = AudioDevice::SampleType::Float32;
    int sampleRate = 0;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    LPALCDEVICEPAUSESOFT pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT resumeDevice = nullptr;

    struct Upload {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };
    std::unordered_map<std::uint64_t, Upload> uploads;  // by clip serial

    std::unordered_map<int, ALuint> sources;  // by voice id; 0 when silent
    int nextVoice = 1;

    struct OneShot {
        ALuint source = 0;
        int owner = 0;
        float scale = 1;
        std::uint64_t started = 0;  // order of starting, to pick the oldest
        std::shared_ptr<const AudioClip> clip;
    };
    std::vector<OneShot> oneShots;
    std::uint64_t oneShotCount = 0;

    std::vector<std::string> played;

    ~AudioDeviceImpl() { Close(); }

    /// Makes this device's context current; false when there is nothing to play through.
    bool Use();
    void Close();

    int AddVoice();
    void RemoveVoice(int id);
    ALuint SourceOf(int id) const;
    /// The clip's upload, made on first use; forgets uploads whose clips are gone.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void Attach(ALuint source, const std::shared_ptr<const AudioClip>& clip);
    void PlayOneShot(int owner, std::shared_ptr<const AudioClip> clip, float scale, float volume, float pitch);
    /// Runs `action` on each sounding or paused one-shot of `owner`.
    template <class Action>
    void ForOneShots(int owner, Action action) {
        for (OneShot& shot : oneShots)
            if (shot.owner == owner && shot.clip) action(shot);
    }
    /// Lets go of the clips of finished one-shots.
    void ReapOneShots();
};

inline ALint SourceState(ALuint source) {
    ALint state = AL_INITIAL;
    if (source) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace Engine
