#include "Engine/Audio/AudioClip.h"

#include <sndfile.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int kMaxChannels = 2;
constexpr sf_count_t kChunkFrames = 4096;

std::atomic<std::uint64_t> nextSerial{1};

// libsndfile reads the bytes through these, so a clip can come from a file or from memory alike.
struct MemoryReader {
    std::span<const std::byte> bytes;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) { return sf_count_t(static_cast<MemoryReader*>(user)->bytes.size()); }

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* reader = static_cast<MemoryReader*>(user);
    sf_count_t base = whence == SEEK_CUR ? reader->position : whence == SEEK_END ? MemoryLength(user) : 0;
    sf_count_t target = base + offset;
    if (target < 0 || target > MemoryLength(user)) return -1;
    reader->position = target;
    return target;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
    auto* reader = static_cast<MemoryReader*>(user);
    sf_count_t left = MemoryLength(user) - reader->position;
    sf_count_t n = count < left ? count : left;
    if (n > 0) std::memcpy(out, reader->bytes.data() + reader->position, std::size_t(n));
    reader->position += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemoryTell(void* user) { return static_cast<MemoryReader*>(user)->position; }

std::shared_ptr<const AudioClip> Fail(const std::string& message, std::string* error) {
    if (error)
        *error = message;
    else
        Log::Error("{}", message);
    return nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      sampleRate_(sampleRate),
      serial_(nextSerial++) {}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate) {
    // Made mutable, so that the catalogue may write its address.
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

void RegisterAudioLoaders(Catalogue& catalogue) {
    catalogue.RegisterLoader("AudioClip", [](const Location& l, Catalogue& c) -> std::shared_ptr<Asset> {
        auto clip = AudioClip::Load(c.PathOf(l), std::filesystem::path(l.address).stem().string());
        return std::const_pointer_cast<AudioClip>(clip);
    });
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string name,
                                                 std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(fmt::format("Cannot open the sound {}", path.string()), error);
    std::vector<char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (name.empty()) name = path.stem().string();
    std::string reason;
    auto clip = Decode(std::as_bytes(std::span(data)), name, &reason);
    if (!clip) return Fail(fmt::format("Cannot read the sound {}: {}", path.string(), reason), error);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::span<const std::byte> bytes, std::string name,
                                                   std::string* error) {
    MemoryReader reader{bytes};
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (!file) return Fail(fmt::format("sound {} is damaged: {}", name, sf_strerror(nullptr)), error);
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate <= 0) {
        sf_close(file);
        return Fail(fmt::format("sound {} has {} channels at {} Hz; only mono and stereo play", name, info.channels,
                                info.samplerate),
                    error);
    }
    // Frame counts of compressed streams are estimates, so read in chunks until the end.
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> chunk(std::size_t(kChunkFrames * info.channels));
    for (;;) {
        sf_count_t got = sf_readf_short(file, chunk.data(), kChunkFrames);
        if (got <= 0) break;
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    int status = sf_error(file);
    std::string reason = status ? sf_strerror(file) : "";
    sf_close(file);
    if (status) return Fail(fmt::format("sound {} is damaged: {}", name, reason), error);
    if (samples.empty()) return Fail(fmt::format("sound {} holds no samples", name), error);
    return FromSamples(std::move(name), std::move(samples), info.channels, info.samplerate);
}

}  // namespace Engine
