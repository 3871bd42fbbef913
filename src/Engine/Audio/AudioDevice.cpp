#include "Engine/Audio/AudioDevice.h"

#include <algorithm>
#include <utility>

#include "Engine/Audio/AudioDeviceInternal.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int kStereo = 2;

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

bool MakeContext(AudioDeviceImpl& impl, const ALCint* attributes) {
    impl.context = alcCreateContext(impl.device, attributes);
    if (!impl.context || !alcMakeContextCurrent(impl.context)) return false;
    alDistanceModel(AL_NONE);
    if (alcIsExtensionPresent(impl.device, "ALC_SOFT_pause_device")) {
        impl.pauseDevice = ContextFunction<LPALCDEVICEPAUSESOFT>(impl.device, "alcDevicePauseSOFT");
        impl.resumeDevice = ContextFunction<LPALCDEVICERESUMESOFT>(impl.device, "alcDeviceResumeSOFT");
    }
    ALCint rate = 0;
    alcGetIntegerv(impl.device, ALC_FREQUENCY, 1, &rate);
    impl.sampleRate = rate;
    return true;
}

}  // namespace

bool AudioDeviceImpl::Use() {
    if (!context) return false;
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    return true;
}

void AudioDeviceImpl::Close() {
    if (Use()) {
        for (auto& [id, source] : sources)
            if (source) alDeleteSources(1, &source);
        for (OneShot& shot : oneShots) alDeleteSources(1, &shot.source);
        for (auto& [serial, upload] : uploads) alDeleteBuffers(1, &upload.buffer);
    }
    for (auto& [id, source] : sources) source = 0;
    oneShots.clear();
    uploads.clear();
    if (context) {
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

int AudioDeviceImpl::AddVoice() {
    int id = nextVoice++;
    ALuint source = 0;
    if (Use()) {
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            source = 0;
        else
            SetUpSource(source);
    }
    sources[id] = source;
    return id;
}

void AudioDeviceImpl::RemoveVoice(int id) {
    auto found = sources.find(id);
    if (found == sources.end()) return;
    if (Use()) {
        ForOneShots(id, [](OneShot& shot) {
            alSourceStop(shot.source);
            alSourcei(shot.source, AL_BUFFER, 0);
            shot.clip.reset();
        });
        if (found->second) alDeleteSources(1, &found->second);
    }
    sources.erase(found);
}

ALuint AudioDeviceImpl::SourceOf(int id) const {
    auto found = sources.find(id);
    return found == sources.end() ? 0 : found->second;
}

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
    std::vector<std::int16_t> doubled;
    if (clip->Channels() != kStereo) {
        doubled.reserve(samples->size() * kStereo);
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

void AudioDeviceImpl::Attach(ALuint source, const std::shared_ptr<const AudioClip>& clip) {
    alSourceStop(source);
    ALuint buffer = clip ? BufferFor(clip) : 0;
    alSourcei(source, AL_BUFFER, ALint(buffer));
    // Channels go to their speakers as recorded.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

void AudioDeviceImpl::ReapOneShots() {
    for (OneShot& shot : oneShots) {
        if (shot.clip && SourceState(shot.source) == AL_STOPPED) {
            alSourcei(shot.source, AL_BUFFER, 0);
            shot.clip.reset();
        }
    }
}

void AudioDeviceImpl::PlayOneShot(int owner, std::shared_ptr<const AudioClip> clip, float scale, float volume,
                                  float pitch) {
    played.push_back(clip->Name());
    if (!Use()) return;
    ReapOneShots();
    OneShot* slot = nullptr;
    for (OneShot& shot : oneShots)
        if (!shot.clip) slot = &shot;
    if (!slot && oneShots.size() < kOneShotVoices) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            SetUpSource(source);
            slot = &oneShots.emplace_back(OneShot{source});
        }
    }
    if (!slot) {
        if (oneShots.empty()) return;
        slot = &*std::min_element(oneShots.begin(), oneShots.end(),
                                  [](const OneShot& a, const OneShot& b) { return a.started < b.started; });
    }
    Attach(slot->source, clip);
    slot->owner = owner;
    slot->scale = scale;
    slot->started = ++oneShotCount;
    slot->clip = std::move(clip);
    alSourcef(slot->source, AL_GAIN, volume * scale);
    alSourcef(slot->source, AL_PITCH, pitch);
    alSourcePlay(slot->source);
}

AudioDevice::AudioDevice(std::shared_ptr<AudioDeviceImpl> impl) : impl_(std::move(impl)) {}

namespace {
AudioDevice* current = nullptr;
}  // namespace

AudioDevice& AudioDevice::Current() {
    if (current) return *current;
    static std::unique_ptr<AudioDevice> silent = OpenSilent();
    return *silent;
}

void AudioDevice::SetCurrent(AudioDevice* device) { current = device; }

AudioDevice::~AudioDevice() {
    if (current == this) current = nullptr;
    impl_->Close();
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent() {
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_shared<AudioDeviceImpl>()));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    auto impl = std::make_shared<AudioDeviceImpl>();
    impl->device = alcOpenDevice(nullptr);
    if (!impl->device || !MakeContext(*impl, nullptr)) {
        impl->Close();
        Log::Info("No sound device; the app runs silently");
        return OpenSilent();
    }
    impl->kind = Kind::System;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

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
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 sampleFormat,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    if (!impl->device || !impl->renderSamples || !MakeContext(*impl, attributes)) {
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

void AudioDevice::Suspend() {
    if (impl_->pauseDevice) impl_->pauseDevice(impl_->device);
}

void AudioDevice::Resume() {
    if (impl_->resumeDevice) impl_->resumeDevice(impl_->device);
}

std::vector<float> AudioDevice::RenderFloat(int frames) {
    std::vector<float> mix(std::size_t(frames) * kStereo, 0.0f);
    if (impl_->kind == Kind::Loopback && impl_->sampleType == SampleType::Float32)
        impl_->renderSamples(impl_->device, mix.data(), frames);
    return mix;
}

std::vector<std::int16_t> AudioDevice::RenderInt16(int frames) {
    std::vector<std::int16_t> mix(std::size_t(frames) * kStereo, 0);
    if (impl_->kind == Kind::Loopback && impl_->sampleType == SampleType::Int16)
        impl_->renderSamples(impl_->device, mix.data(), frames);
    return mix;
}

std::vector<std::string> AudioDevice::TakePlayedClipNames() { return std::exchange(impl_->played, {}); }

}  // namespace Engine
