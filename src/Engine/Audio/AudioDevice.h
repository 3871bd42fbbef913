#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioVoice.h"

namespace Engine {

/// The sound output. The app opens one for the whole run; voices made from it turn silent if it closes first.
/// A silent device accepts every call and plays nothing, so the app runs the same without sound.
class AudioDevice {
public:
    enum class Kind { System, Silent, Loopback };
    enum class SampleType { Float32, Int16 };
    static constexpr int kLoopbackRate = 48000;  // frames a second

    /// The system's default output, or a silent device when there is none. It may be opened on any thread.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenSilent();
    /// A device that plays into memory: each Render call mixes the next frames (stereo). Tests listen to the
    /// mix with it, and a run at a fixed frame rate can keep sound time in step with game time. Falls back
    /// to silent when the library cannot render.
    static std::unique_ptr<AudioDevice> OpenLoopback(SampleType type = SampleType::Float32,
                                                     int sampleRate = kLoopbackRate);

    /// The device that audio sources play through, set by the app; null when there is none (sources are
    /// silent). A device that closes stops being current.
    static AudioDevice* Current();
    static void SetCurrent(AudioDevice* device);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    Kind GetKind() const;
    bool IsSilent() const { return GetKind() == Kind::Silent; }
    int SampleRate() const;  // 0 when silent

    AudioVoice CreateVoice();

    /// Halts and continues all output, as when the app is minimised and restored.
    void Suspend();
    void Resume();

    /// Keeps the voices that play streamed clips fed; the app calls it once a frame. Mixing into memory feeds
    /// them as it goes.
    void Update();

    /// Mixes `frames` stereo frames, interleaved left then right. Loopback devices only, each for its own
    /// sample type; others give silence.
    std::vector<float> RenderFloat(int frames);
    std::vector<std::int16_t> RenderInt16(int frames);

    /// Names of the clips started since the last call, in order (one-shots included).
    std::vector<std::string> TakePlayedClipNames();

private:
    explicit AudioDevice(std::shared_ptr<AudioDeviceImpl> impl);
    std::shared_ptr<AudioDeviceImpl> impl_;
};

}  // namespace Engine
