#pragma once

// The device's state behind AudioDevice and AudioVoice. Private to the audio module.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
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
    // Voices asked of the library. The app plays at most about 40 at once: one per audio source that has
    // played (20 at most at once in a run through every game), and the one-shots.
    static constexpr int kMaxVoices = 64;
    // A streamed clip keeps this many chunks queued ahead of where it plays: about 1.1 s at 44.1 kHz, which
    // rides out a slow frame.
    static constexpr std::size_t kStreamBuffers = 12;
    static constexpr long kStreamChunkFrames = 4096;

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

    // A source playing a streamed clip: the clip's next chunks are decoded into a few buffers queued on it,
    // each refilled once the source has played it. Mirrors the source's queue, oldest first.
    struct Stream {
        struct Chunk {
            ALuint buffer = 0;
            std::size_t first = 0;  // the clip's frame the chunk starts at
            long frames = 0;
        };
        std::shared_ptr<const AudioClip> clip;
        std::unique_ptr<AudioClip::Reader> reader;  // null when the clip holds nothing to play
        std::size_t next = 0;                       // the clip's frame that the next chunk starts at
        std::size_t startAt = 0;                    // where the next Play starts, as set while not playing
        std::array<Chunk, kStreamBuffers> queue{};  // a ring: `count` chunks from `head`
        std::size_t head = 0, count = 0;
        std::vector<ALuint> idle;  // buffers not queued
        std::vector<std::int16_t> read, stereo;
        bool loop = false;
        bool sounding = false;  // played and neither stopped nor ended (it may be paused)
        bool failed = false;    // the data turned out damaged while playing: logged once, then silent
    };
    std::unordered_map<ALuint, Stream> streams;  // by source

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
    /// Puts the clip on the stopped source: its upload, or a stream of it when the clip is streamed.
    void Attach(ALuint source, const std::shared_ptr<const AudioClip>& clip);
    /// Drops the source's stream and its buffers, if it has one.
    void DropStream(ALuint source);
    Stream* StreamOf(ALuint source);

    // What a voice or a one-shot does to its source; a streamed clip feeds its queue.
    void Play(ALuint source, bool loop);
    void Stop(ALuint source);
    void Pause(ALuint source);
    void SetLoop(ALuint source, bool loop);
    /// The source's state, where a stream that has run dry for a moment still counts as playing.
    ALint StateOf(ALuint source);
    float Offset(ALuint source);  // seconds into the clip
    void SetOffset(ALuint source, const AudioClip& clip, float seconds);
    /// Refills the queues of the streams that have played some of theirs, and starts again a stream that ran
    /// dry before its end; one that reached its end stops sounding.
    void FeedStreams();
    void Feed(ALuint source, Stream& stream);
    /// Decodes into the idle buffers and queues them.
    void Fill(ALuint source, Stream& stream);
    /// Empties the stopped source's queue and fills it again from the clip's frame `frame`.
    void Requeue(ALuint source, Stream& stream, std::size_t frame);
    /// As Requeue, keeping the source playing or paused as it was.
    void Restart(ALuint source, Stream& stream, std::size_t frame);

    bool toldNoVoice = false;  // that a voice could not be had, logged once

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
