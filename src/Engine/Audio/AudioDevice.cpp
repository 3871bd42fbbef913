/*
 * Plays clips through OpenAL. A source gets its sound in one of two ways: a clip held whole is one
 * attached buffer, cached by the clip's serial, while a streamed clip is a ring of small buffers
 * decoded a little ahead and queued. Attach picks the way, Play starts it, and FeedStreams has to
 * run often enough to refill the rings, from Update on a live device and between slices when
 * rendering into memory. AudioDevice is a thin front for an AudioDeviceImpl, which it shares with
 * the voices it makes. Without a working context voices still get ids, but their source is 0 and
 * nothing sounds.
 */
#include "Engine/Audio/AudioDevice.h"

#include <AL/efx.h>

#include <algorithm>
#include <utility>

#include "Engine/Audio/AudioDeviceInternal.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int kStereo = 2;
// Loopback mixing feeds the streams between slices this long, so that none runs dry within one even at the
// highest pitch.
constexpr int kRenderSliceFrames = int(AudioDeviceImpl::kStreamChunkFrames / 2);

// alcGetProcAddress gives null for a name it does not know; a null `device` asks for functions of
// the library itself, as OpenLoopback does before it has a device.
template <class Function>
Function ContextFunction(ALCdevice* device, const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

// Sound is spread over a flat stage: no distance fall-off, every voice at the listener.
void SetUpSource(ALuint source) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

// Opens the context with the device's own attributes. Each voice costs the library memory, so it is asked
// for no more than the app plays at once; every voice plays two channels (mono clips are doubled), and none
// is sent to effects.
bool MakeContext(AudioDeviceImpl& impl, std::vector<ALCint> attributes) {
    // The last 0 ends the list, so `attributes` must arrive without a terminator of its own.
    attributes.insert(attributes.end(), {ALC_MONO_SOURCES, 0, ALC_STEREO_SOURCES, AudioDeviceImpl::kMaxVoices,
                                         ALC_MAX_AUXILIARY_SENDS, 0, 0});
    impl.context = alcCreateContext(impl.device, attributes.data());
    // On failure a context may already exist; both callers then run Close, which destroys it.
    if (!impl.context || !alcMakeContextCurrent(impl.context)) return false;
    alDistanceModel(AL_NONE);
    if (alcIsExtensionPresent(impl.device, "ALC_SOFT_pause_device")) {
        impl.pauseDevice = ContextFunction<LPALCDEVICEPAUSESOFT>(impl.device, "alcDevicePauseSOFT");
        impl.resumeDevice = ContextFunction<LPALCDEVICERESUMESOFT>(impl.device, "alcDeviceResumeSOFT");
    }
    // The rate is read back because the device settles it; OpenDefault asks for none at all.
    ALCint rate = 0;
    alcGetIntegerv(impl.device, ALC_FREQUENCY, 1, &rate);
    impl.sampleRate = rate;
    return true;
}

}  // namespace

// OpenAL calls act on whichever context is current, so this device's own is put in place first.
// Gives false on a silent or closed device. Attach, Play, Stop and the like do not call it
// themselves: their caller must have done so.
bool AudioDeviceImpl::Use() {
    if (!context) return false;
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    return true;
}

// Lets go in the order OpenAL demands: sources before the buffers attached to them, the context
// before the device. DropStream erases its own entry, so the loop takes the first one until none
// is left. A second call finds nothing to do.
void AudioDeviceImpl::Close() {
    if (Use()) {
        while (!streams.empty()) DropStream(streams.begin()->first);
        for (auto& [id, source] : sources)
            if (source) alDeleteSources(1, &source);
        for (OneShot& shot : oneShots) alDeleteSources(1, &shot.source);
        for (auto& [serial, upload] : uploads) alDeleteBuffers(1, &upload.buffer);
    }
    // Voices keep their ids but lose their source, so SourceOf gives 0 for a voice that outlives
    // the device.
    for (auto& [id, source] : sources) source = 0;
    streams.clear();
    oneShots.clear();
    uploads.clear();
    if (context) {
        // Only this device's context is taken off; another device's stays current.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        context = nullptr;
    }
    if (device) {
        alcCloseDevice(device);
        device = nullptr;
    }
    kind = AudioDevice::Kind::Silent;
    sampleRate = 0;
}

// Gives an id even when no source can be had; the voice then maps to source 0.
int AudioDeviceImpl::AddVoice() {
    int id = nextVoice++;
    ALuint source = 0;
    if (Use()) {
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            source = 0;
            // PlayOneShot shares this flag, so the shortage is logged once for the device, not
            // once for each sound.
            if (!std::exchange(toldNoVoice, true))
                Log::Warning("The sound device gives no more voices; this sound source and any later one stay silent");
        } else {
            SetUpSource(source);
        }
    }
    sources[id] = source;
    return id;
}

// Silences the voice and the one-shots it started. The one-shot sources stay in the pool: an empty
// `clip` marks a slot as free for PlayOneShot.
void AudioDeviceImpl::RemoveVoice(int id) {
    auto found = sources.find(id);
    if (found == sources.end()) return;
    if (Use()) {
        ForOneShots(id, [this](OneShot& shot) {
            alSourceStop(shot.source);
            DropStream(shot.source);
            alSourcei(shot.source, AL_BUFFER, 0);
            shot.clip.reset();
        });
        if (found->second) {
            // The stream must go with the source. `streams` is keyed by the source's number, which
            // OpenAL may hand out again, and a new source would then find the old entry.
            DropStream(found->second);
            alDeleteSources(1, &found->second);
        }
    }
    sources.erase(found);
}

// An unknown id and a voice without a source both give 0.
ALuint AudioDeviceImpl::SourceOf(int id) const {
    auto found = sources.find(id);
    return found == sources.end() ? 0 : found->second;
}

// Gives the clip's upload, making it on first use; this waits for a clip still being decoded. The
// cache does not keep clips alive, and uploads of clips that are gone are only swept out here,
// when a new one is about to be added. A failed upload gives 0, which attaches as no buffer, and
// is not remembered, so the next play tries again.
ALuint AudioDeviceImpl::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = uploads.find(clip->Serial());
    if (found != uploads.end()) return found->second.buffer;
    // No voice holds a clip that is gone, so its upload is attached nowhere.
    ReapOneShots();
    for (auto it = uploads.begin(); it != uploads.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = uploads.erase(it);
        } else {
            ++it;
        }
    }
    // A flat stage has no place to pan to: a mono clip goes to both speakers at its own level, so it is
    // uploaded as two equal channels.
    const std::vector<std::int16_t>* samples = &clip->Samples();
    // Declared out here because `samples` may point into it until alBufferData has copied the
    // data.
    std::vector<std::int16_t> doubled;
    if (clip->Channels() != kStereo) {
        doubled.reserve(samples->size() * kStereo);
        // Samples 5, -3 become 5, 5, -3, -3.
        for (std::int16_t s : *samples) doubled.insert(doubled.end(), kStereo, s);
        samples = &doubled;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples->data(), ALsizei(samples->size() * sizeof(std::int16_t)),
                 clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("The sound {} could not be handed to the sound device", clip->Name());
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    uploads.emplace(clip->Serial(), Upload{clip, buffer});
    return buffer;
}

// Leaves the source stopped, with any earlier clip detached. A streamed clip only gets its ring
// and reader here; nothing is decoded until Play. A null clip leaves the source empty.
void AudioDeviceImpl::Attach(ALuint source, const std::shared_ptr<const AudioClip>& clip) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    if (clip && clip->Streamed()) {
        Stream& stream = streams[source];
        // Both are empty only for an entry just made. A source that streamed before keeps its
        // buffers, which are either idle or queued and together make up kStreamBuffers.
        if (stream.idle.empty() && stream.count == 0) {
            stream.idle.resize(kStreamBuffers);
            alGenBuffers(ALsizei(kStreamBuffers), stream.idle.data());
            if (alGetError() != AL_NO_ERROR) {
                Log::Error("The sound {} could not be handed to the sound device", clip->Name());
                streams.erase(source);
                return;
            }
        }
        // Clearing the source's buffer emptied its queue.
        for (; stream.count > 0; --stream.count, stream.head = (stream.head + 1) % kStreamBuffers)
            stream.idle.push_back(stream.queue[stream.head].buffer);
        stream.head = 0;
        stream.clip = clip;
        // The reader is null for damaged data; Fill then queues nothing and the source stays
        // silent.
        stream.reader = clip->OpenReader();
        stream.next = stream.startAt = 0;
        // Sized in samples, not frames. Only a mono clip needs the second array, where its chunks
        // are doubled.
        stream.read.resize(std::size_t(kStreamChunkFrames * clip->Channels()));
        stream.stereo.resize(clip->Channels() == kStereo ? 0 : std::size_t(kStreamChunkFrames * kStereo));
        stream.sounding = stream.failed = false;
    } else {
        // Without this, StreamOf would still find the previous clip's stream and Play would queue
        // that instead of the attached buffer.
        DropStream(source);
        alSourcei(source, AL_BUFFER, ALint(clip ? BufferFor(clip) : 0));
    }
    // Channels go to their speakers as recorded.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

// Null means that the source plays a whole clip or nothing; the methods below choose their way by
// it.
AudioDeviceImpl::Stream* AudioDeviceImpl::StreamOf(ALuint source) {
    auto found = source ? streams.find(source) : streams.end();
    return found == streams.end() ? nullptr : &found->second;
}

// Gathers the queued buffers in with the idle ones, so that one call deletes them all.
void AudioDeviceImpl::DropStream(ALuint source) {
    Stream* stream = StreamOf(source);
    if (!stream) return;
    // Buffers still queued cannot be deleted.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    for (std::size_t i = 0; i < stream->count; ++i)
        stream->idle.push_back(stream->queue[(stream->head + i) % kStreamBuffers].buffer);
    alDeleteBuffers(ALsizei(stream->idle.size()), stream->idle.data());
    streams.erase(source);
}

// Decodes one chunk into each idle buffer and queues it, until no buffer is idle, the clip ends or
// the data fails. It does not start the source. Decoding happens on the calling thread.
void AudioDeviceImpl::Fill(ALuint source, Stream& stream) {
    const AudioClip& clip = *stream.clip;
    // Set between a jump back to the start and the next frames read. A looping clip that yields no
    // frames even from its start ends the loop here instead of spinning for ever.
    bool rewound = false;
    while (!stream.idle.empty() && stream.reader && !stream.failed) {
        std::string error;
        long got = stream.reader->Read(stream.read.data(), kStreamChunkFrames, error);
        if (got == 0) {
            // At the end: a looping clip goes on from its start, seamlessly, as a whole one does.
            if (!stream.loop || rewound) break;
            rewound = true;
            if (!stream.reader->Seek(0)) {
                got = -1;
                error = "it cannot go back to its start";
            } else {
                // Chunk positions fall back to 0 at the seam; SetLoop finds the seam by that drop.
                stream.next = 0;
                continue;
            }
        }
        if (got < 0) {
            Log::Error("Cannot read the sound {}: {}; it plays silent from here", clip.Name(), error);
            // Stays set until another Attach, so the error is logged once. Chunks already queued
            // still play.
            stream.failed = true;
            break;
        }
        rewound = false;
        const std::int16_t* samples = stream.read.data();
        if (clip.Channels() != kStereo) {
            for (long i = 0; i < got; ++i)
                stream.stereo[std::size_t(2 * i)] = stream.stereo[std::size_t(2 * i + 1)] = samples[i];
            samples = stream.stereo.data();
        }
        ALuint buffer = stream.idle.back();
        // Four bytes a frame whatever the clip's channels, as mono has been doubled by now: 1000
        // frames make 4000 bytes.
        alBufferData(buffer, AL_FORMAT_STEREO16, samples, ALsizei(got * kStereo * ALsizei(sizeof(std::int16_t))),
                     clip.SampleRate());
        alSourceQueueBuffers(source, 1, &buffer);
        stream.idle.pop_back();
        // The slot after the last one in use, wrapping round. In a ring of 4 with head 3 and count
        // 2, slots 3 and 0 are taken and this writes slot 1.
        stream.queue[(stream.head + stream.count) % kStreamBuffers] = {buffer, stream.next, got};
        ++stream.count;
        stream.next += std::size_t(got);
    }
}

// Takes back the buffers that have been played, refills them and restarts a source that ran dry.
// OpenAL hands buffers back oldest first, which matches the ring from `head`. A stream that is not
// sounding is left alone, or a stopped one would be started again.
void AudioDeviceImpl::Feed(ALuint source, Stream& stream) {
    if (!stream.sounding) return;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && stream.count > 0; --processed) {
        ALuint buffer = stream.queue[stream.head].buffer;
        alSourceUnqueueBuffers(source, 1, &buffer);
        stream.idle.push_back(buffer);
        stream.head = (stream.head + 1) % kStreamBuffers;
        --stream.count;
    }
    Fill(source, stream);
    if (SourceState(source) != AL_STOPPED) return;
    // It played all that was queued: either the clip is over, or the frame ran longer than the queue.
    if (stream.count > 0)
        alSourcePlay(source);
    else
        stream.sounding = false;
}

void AudioDeviceImpl::FeedStreams() {
    if (streams.empty() || !Use()) return;
    // Feed neither adds nor erases streams, so walking the map is sound.
    for (auto& [source, stream] : streams) Feed(source, stream);
}

// Throws away what is queued and fills the ring anew from `frame`. The source ends up stopped, and
// the caller starts it if it should play. It must be stopped before its buffer is cleared, since
// OpenAL refuses that on a playing or paused source.
void AudioDeviceImpl::Requeue(ALuint source, Stream& stream, std::size_t frame) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    for (; stream.count > 0; --stream.count, stream.head = (stream.head + 1) % kStreamBuffers)
        stream.idle.push_back(stream.queue[stream.head].buffer);
    stream.head = 0;
    stream.next = frame;
    if (stream.reader && !stream.failed && !stream.reader->Seek(frame)) {
        Log::Error("Cannot read the sound {}: it cannot go to {} s; it plays silent from here", stream.clip->Name(),
                   float(frame) / float(stream.clip->SampleRate()));
        stream.failed = true;
    }
    Fill(source, stream);
}

// Moves the stream to `frame` and keeps it playing, paused or stopped as it was.
void AudioDeviceImpl::Restart(ALuint source, Stream& stream, std::size_t frame) {
    ALint state = SourceState(source);
    bool paused = state == AL_PAUSED;
    // A source that stopped while the stream is still sounding merely ran dry, so it counts as
    // playing.
    bool playing = state == AL_PLAYING || (state == AL_STOPPED && stream.sounding);
    Requeue(source, stream, frame);
    if (!playing && !paused) return;
    stream.sounding = true;
    alSourcePlay(source);
    // OpenAL ignores a pause on a stopped source, so it has to be started first.
    if (paused) alSourcePause(source);
}

// Starts the source, or resumes a paused one. A stream that is already playing begins again.
void AudioDeviceImpl::Play(ALuint source, bool loop) {
    Stream* stream = StreamOf(source);
    if (!stream) {
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source);
        return;
    }
    // The stream loops by queueing the clip's start after its end; the source itself never loops.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    stream->loop = loop;
    if (SourceState(source) == AL_PAUSED) {
        alSourcePlay(source);
        return;
    }
    // Used up by this one start; the next Play begins at 0 unless SetOffset is called again.
    std::size_t from = std::exchange(stream->startAt, 0);
    // A whole clip that starts from a chosen time fades in over the first moment, against a click; so does a
    // stream, whose queue then starts a frame earlier.
    Requeue(source, *stream, from > 0 ? from - 1 : 0);
    // With a start at frame 48000 the queue begins at 47999, and an offset of 1 lands on 48000
    // again.
    if (from > 0) alSourcei(source, AL_SAMPLE_OFFSET, 1);
    stream->sounding = true;
    alSourcePlay(source);
}

void AudioDeviceImpl::Stop(ALuint source) {
    alSourceStop(source);
    if (Stream* stream = StreamOf(source)) {
        // Keeps Feed from taking the stop for a queue that ran dry. The old chunks stay queued
        // until the next Requeue or Attach.
        stream->sounding = false;
        stream->startAt = 0;
    }
}

// StateOf first restarts a stream that ran dry. Asked directly, such a source would be stopped,
// the pause would do nothing, and the next Feed would play on.
void AudioDeviceImpl::Pause(ALuint source) {
    if (StateOf(source) == AL_PLAYING) alSourcePause(source);
}

// Takes effect while playing. Turning a stream's loop on needs no more than the flag, which Fill
// reads when it reaches the end.
void AudioDeviceImpl::SetLoop(ALuint source, bool loop) {
    Stream* stream = StreamOf(source);
    if (!stream) {
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        return;
    }
    bool wasLooping = std::exchange(stream->loop, loop);
    if (!wasLooping || loop) return;
    // The queue may already hold the start of another round: queue afresh from here, to end at the clip's end.
    for (std::size_t i = 1; i < stream->count; ++i) {
        const Stream::Chunk& chunk = stream->queue[(stream->head + i) % kStreamBuffers];
        const Stream::Chunk& before = stream->queue[(stream->head + i - 1) % kStreamBuffers];
        // Positions rise along the queue except at a seam: in 90000, 100000, 0, 10000 the third
        // chunk belongs to the next round. Without a seam nothing needs undoing, as Fill will stop
        // at the end.
        if (chunk.first < before.first) {
            // Offset gives seconds as a float, so the product is rounded: 66149.98 becomes frame
            // 66150, not 66149.
            Restart(source, *stream, std::size_t(Offset(source) * float(stream->clip->SampleRate()) + 0.5f));
            return;
        }
    }
}

// For a stream, AL_STOPPED from here means that it is over or was stopped, not that it ran dry: a
// dry one is fed and started again before the answer is given. Asking can therefore decode and
// queue sound.
ALint AudioDeviceImpl::StateOf(ALuint source) {
    ALint state = SourceState(source);
    if (state != AL_STOPPED) return state;
    Stream* stream = StreamOf(source);
    if (!stream || !stream->sounding) return state;
    Feed(source, *stream);
    return SourceState(source);
}

// The place in the clip, in seconds, not in the queue.
float AudioDeviceImpl::Offset(ALuint source) {
    ALfloat seconds = 0;
    Stream* stream = StreamOf(source);
    if (!stream) {
        alGetSourcef(source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    const float rate = float(stream->clip->SampleRate());
    // A stream that ran dry starts again first, to tell where it goes on from.
    ALint state = StateOf(source);
    // Not under way: tells where the next Play will start.
    if (state != AL_PLAYING && state != AL_PAUSED) return float(stream->startAt) / rate;
    // The source counts from the start of its queue.
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    // Walks the queue to the chunk being played. With chunks of 4000 frames that start at 8000 and
    // 12000, offset 5000 passes the first and leaves 1000 in the second: frame 13000. Past a
    // loop's seam this counts from the clip's start again.
    for (std::size_t i = 0; i < stream->count; ++i) {
        const Stream::Chunk& chunk = stream->queue[(stream->head + i) % kStreamBuffers];
        if (offset < chunk.frames) return float(chunk.first + std::size_t(offset)) / rate;
        offset -= ALint(chunk.frames);
    }
    return float(stream->next) / rate;
}

// Jumps at once when the stream is under way, otherwise keeps the place for the next Play.
// Clamping needs the clip's length, so this waits for a clip still being decoded.
void AudioDeviceImpl::SetOffset(ALuint source, const AudioClip& clip, float seconds) {
    seconds = std::clamp(seconds, 0.0f, clip.Length());
    Stream* stream = StreamOf(source);
    if (!stream) {
        alSourcef(source, AL_SEC_OFFSET, seconds);
        return;
    }
    // The float product can round past the last frame, hence the second limit.
    auto frame = std::min(std::size_t(seconds * float(clip.SampleRate())), clip.Frames());
    ALint state = SourceState(source);
    if (state == AL_PLAYING || state == AL_PAUSED || stream->sounding)
        Restart(source, *stream, frame);
    else
        stream->startAt = frame;
}

// Frees the slots whose sound is over. Asking through StateOf keeps a streamed one that only ran
// dry from being taken for finished. Detaching the buffer is what lets BufferFor delete it later.
void AudioDeviceImpl::ReapOneShots() {
    for (OneShot& shot : oneShots) {
        if (shot.clip && StateOf(shot.source) == AL_STOPPED) {
            DropStream(shot.source);
            alSourcei(shot.source, AL_BUFFER, 0);
            shot.clip.reset();
        }
    }
}

// Plays a clip on a pooled source, apart from the owner's own. `clip` must not be null.
void AudioDeviceImpl::PlayOneShot(int owner, std::shared_ptr<const AudioClip> clip, float scale, float volume,
                                  float pitch) {
    // Noted before the device is asked for, so a silent device reports its clips too.
    played.push_back(clip->Name());
    if (!Use()) return;
    ReapOneShots();
    OneShot* slot = nullptr;
    for (OneShot& shot : oneShots)
        if (!shot.clip) slot = &shot;
    // The pool grows by one source when no slot is free, up to kOneShotVoices.
    if (!slot && oneShots.size() < kOneShotVoices) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            SetUpSource(source);
            slot = &oneShots.emplace_back(OneShot{source});
        }
    }
    if (!slot) {
        if (oneShots.empty()) {
            if (!std::exchange(toldNoVoice, true))
                Log::Warning("The sound device gives no more voices; sound effects and any later source stay silent");
            return;
        }
        // All slots are busy, so the sound started longest ago gives way: of starts 7, 9 and 8,
        // the 7 goes. Attach cuts it off.
        slot = &*std::min_element(oneShots.begin(), oneShots.end(),
                                  [](const OneShot& a, const OneShot& b) { return a.started < b.started; });
    }
    Attach(slot->source, clip);
    slot->owner = owner;
    slot->scale = scale;
    slot->started = ++oneShotCount;
    // Holding the clip marks the slot as busy and keeps its upload from being swept out while it
    // plays.
    slot->clip = std::move(clip);
    alSourcef(slot->source, AL_GAIN, volume * scale);
    alSourcef(slot->source, AL_PITCH, pitch);
    Play(slot->source, false);
}

AudioDevice::AudioDevice(std::shared_ptr<AudioDeviceImpl> impl) : impl_(std::move(impl)) {}

namespace {
// Not owned; the destructor clears it if it points to the device that is going.
AudioDevice* current = nullptr;
}  // namespace

AudioDevice* AudioDevice::Current() { return current; }

void AudioDevice::SetCurrent(AudioDevice* device) { current = device; }

AudioDevice::~AudioDevice() {
    if (current == this) current = nullptr;
    // The impl is shared and may have other holders, so the sound is shut down here rather than
    // when the last of them goes.
    impl_->Close();
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent() {
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_shared<AudioDeviceImpl>()));
}

// Does not give null: when no device or context can be had, the result is a silent device.
std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    auto impl = std::make_shared<AudioDeviceImpl>();
    impl->device = alcOpenDevice(nullptr);
    if (!impl->device || !MakeContext(*impl, {})) {
        impl->Close();
        return OpenSilent();
    }
    impl->kind = Kind::System;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

// Opens a device that mixes only when RenderFloat or RenderInt16 asks. `type` fixes which of the
// two gives sound. Falls back to a silent device, with a warning.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(SampleType type, int sampleRate) {
    auto impl = std::make_shared<AudioDeviceImpl>();
    impl->sampleType = type;
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log::Warning("The sound library cannot render into memory; sound is silent");
        return OpenSilent();
    }
    auto openLoopback = ContextFunction<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    impl->renderSamples = ContextFunction<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
    impl->device = openLoopback ? openLoopback(nullptr) : nullptr;
    ALCint sampleFormat = type == SampleType::Float32 ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT;
    // HRTF and the limiter would alter the mixed samples, so both are turned off.
    std::vector<ALCint> attributes = {
        ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, sampleFormat,
        ALC_HRTF_SOFT, ALC_FALSE,  ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE};
    if (!impl->device || !impl->renderSamples || !MakeContext(*impl, std::move(attributes))) {
        impl->Close();
        Log::Warning("The sound library cannot render into memory; sound is silent");
        return OpenSilent();
    }
    impl->kind = Kind::Loopback;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

AudioDevice::Kind AudioDevice::GetKind() const { return impl_->kind; }

int AudioDevice::SampleRate() const { return impl_->sampleRate; }

AudioVoice AudioDevice::CreateVoice() { return AudioVoice(impl_, impl_->AddVoice()); }

// Does nothing on a device without the pause extension, or on a silent one.
void AudioDevice::Suspend() {
    if (impl_->pauseDevice) impl_->pauseDevice(impl_->device);
}

void AudioDevice::Resume() {
    if (impl_->resumeDevice) impl_->resumeDevice(impl_->device);
}

// Call it regularly, such as once a frame. If the gap outlasts what is queued, streamed sound
// breaks off until the next call.
void AudioDevice::Update() { impl_->FeedStreams(); }

namespace {

// Gives `frames` stereo frames, all zero when the device is not a loopback one or mixes in the
// other sample type: the library writes in the device's format, which has to match Sample.
template <class Sample>
std::vector<Sample> Render(AudioDeviceImpl& impl, AudioDevice::SampleType type, int frames) {
    std::vector<Sample> mix(std::size_t(frames) * kStereo, Sample(0));
    if (impl.kind != AudioDevice::Kind::Loopback || impl.sampleType != type) return mix;
    for (int done = 0; done < frames;) {
        // The mixer cannot refill a stream in the middle of a call, so with streams the work is
        // cut up: 5000 frames in slices of 2000 go as 2000, 2000 and 1000. Without streams one
        // call does it all.
        int slice = impl.streams.empty() ? frames - done : std::min(frames - done, kRenderSliceFrames);
        impl.FeedStreams();
        impl.renderSamples(impl.device, mix.data() + std::size_t(done) * kStereo, slice);
        done += slice;
    }
    return mix;
}

}  // namespace

std::vector<float> AudioDevice::RenderFloat(int frames) { return Render<float>(*impl_, SampleType::Float32, frames); }

std::vector<std::int16_t> AudioDevice::RenderInt16(int frames) {
    return Render<std::int16_t>(*impl_, SampleType::Int16, frames);
}

// Gives the names of one-shot clips in the order they were played, repeats included, and empties
// the list.
std::vector<std::string> AudioDevice::TakePlayedClipNames() { return std::exchange(impl_->played, {}); }

}  // namespace Engine
