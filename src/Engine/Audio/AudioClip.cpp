#include "Engine/Audio/AudioClip.h"

#include <sndfile.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"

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

// An open stream of libsndfile over bytes held in memory; closed with it.
struct OpenStream {
    explicit OpenStream(std::span<const std::byte> bytes) : reader{bytes} {
        SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
        file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    }
    ~OpenStream() {
        if (file) sf_close(file);
    }
    OpenStream(const OpenStream&) = delete;
    OpenStream& operator=(const OpenStream&) = delete;

    // Checks the header; gives the reason when the stream cannot play.
    std::string Problem(const std::string& name) const {
        if (!file) return fmt::format("sound {} is damaged: {}", name, sf_strerror(nullptr));
        if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate <= 0)
            return fmt::format("sound {} has {} channels at {} Hz; only mono and stereo play", name, info.channels,
                               info.samplerate);
        return {};
    }

    // Whether the clip lasts long enough to be streamed rather than held whole, by the header's count.
    bool Long() const { return double(info.frames) > AudioClip::kStreamSeconds * double(info.samplerate); }

    // Reads to the end, keeping the samples when `keep`; an empty `reason` when all went well.
    std::vector<std::int16_t> ReadAll(const std::string& name, bool keep, std::size_t& frames, std::string& reason) {
        // Frame counts of compressed streams are estimates, so read in chunks until the end.
        std::vector<std::int16_t> samples;
        std::vector<std::int16_t> chunk(std::size_t(kChunkFrames * info.channels));
        frames = 0;
        for (;;) {
            sf_count_t got = sf_readf_short(file, chunk.data(), kChunkFrames);
            if (got <= 0) break;
            frames += std::size_t(got);
            if (keep) samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
        }
        if (sf_error(file))
            reason = fmt::format("sound {} is damaged: {}", name, sf_strerror(file));
        else if (frames == 0)
            reason = fmt::format("sound {} holds no samples", name);
        return samples;
    }

    MemoryReader reader;
    SF_INFO info{};
    SNDFILE* file = nullptr;
};

class StreamReader : public AudioClip::Reader {
public:
    explicit StreamReader(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) { Seek(0); }

    long Read(std::int16_t* out, long frames, std::string& error) override {
        if (!stream_ || !stream_->file) {
            error = "it cannot be read again";
            return -1;
        }
        sf_count_t got = sf_readf_short(stream_->file, out, frames);
        if (got > 0) return long(got);
        if (sf_error(stream_->file)) {
            error = sf_strerror(stream_->file);
            return -1;
        }
        return 0;
    }

    bool Seek(std::size_t frame) override {
        // Each pass starts from a fresh decoder, so that a loop sounds the same every time round.
        stream_.reset();
        stream_ = std::make_unique<OpenStream>(std::as_bytes(std::span(*bytes_)));
        if (!stream_->file) return false;
        return frame == 0 || sf_seek(stream_->file, sf_count_t(frame), SEEK_SET) == sf_count_t(frame);
    }

private:
    std::shared_ptr<const std::string> bytes_;
    std::unique_ptr<OpenStream> stream_;
};

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      frames_(channels > 0 ? samples_.size() / std::size_t(channels) : 0),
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
        // Scenes name many sounds that play only later, if at all: none holds up the frame that builds them.
        auto clip = AudioClip::LoadInBackground(c.PathOf(l), std::filesystem::path(l.address).stem().string());
        return std::const_pointer_cast<AudioClip>(clip);
    });
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string name,
                                                 std::string* error) {
    auto data = Files::ReadFile(path);
    if (!data) return Fail(fmt::format("Cannot open the sound {}", path.string()), error);
    if (name.empty()) name = path.stem().string();
    std::string reason;
    auto clip = Decode(std::as_bytes(std::span(*data)), name, &reason);
    if (!clip) return Fail(fmt::format("Cannot read the sound {}: {}", path.string(), reason), error);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::span<const std::byte> bytes, std::string name,
                                                   std::string* error) {
    OpenStream stream(bytes);
    if (std::string problem = stream.Problem(name); !problem.empty()) return Fail(problem, error);
    std::string reason;
    std::size_t frames = 0;
    std::vector<std::int16_t> samples = stream.ReadAll(name, !stream.Long(), frames, reason);
    if (!reason.empty()) return Fail(reason, error);
    auto clip =
        std::make_shared<AudioClip>(std::move(name), std::move(samples), stream.info.channels, stream.info.samplerate);
    if (stream.Long()) {
        clip->encoded_ = std::make_shared<const std::string>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        clip->frames_ = frames;
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::LoadInBackground(const std::filesystem::path& path, std::string name) {
    auto data = Files::ReadFile(path);
    if (!data) return Fail(fmt::format("Cannot open the sound {}", path.string()), nullptr);
    auto bytes = std::make_shared<const std::string>(std::move(*data));
    auto stream = std::make_shared<OpenStream>(std::as_bytes(std::span(*bytes)));
    if (std::string problem = stream->Problem(name); !problem.empty())
        return Fail(fmt::format("Cannot read the sound {}: {}", path.string(), problem), nullptr);
    auto clip =
        std::make_shared<AudioClip>(name, std::vector<std::int16_t>{}, stream->info.channels, stream->info.samplerate);
    bool keep = !stream->Long();
    if (!keep) clip->encoded_ = bytes;
    // The worker owns the stream and the bytes under it until it is done.
    clip->decoding_ = std::async(std::launch::async, [bytes, stream, name, path, keep]() mutable {
        std::string reason;
        Decoded decoded;
        decoded.samples = stream->ReadAll(name, keep, decoded.frames, reason);
        stream.reset();
        if (!reason.empty()) {
            // Told on the thread that waits for it; a damaged clip plays as silence.
            throw std::runtime_error(fmt::format("Cannot read the sound {}: {}", path.string(), reason));
        }
        return decoded;
    });
    return clip;
}

void AudioClip::Wait() const {
    std::call_once(decoded_, [this] {
        if (!decoding_.valid()) return;
        try {
            Decoded decoded = decoding_.get();
            samples_ = std::move(decoded.samples);
            frames_ = decoded.frames;
        } catch (const std::exception& e) {
            Log::Error("{}", e.what());
        }
    });
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    Wait();
    return samples_;
}

std::size_t AudioClip::Frames() const {
    Wait();
    return frames_;
}

std::unique_ptr<AudioClip::Reader> AudioClip::OpenReader() const {
    // A damaged stream was found out when it was first read through, and plays as silence.
    if (!encoded_ || Frames() == 0) return nullptr;
    return std::make_unique<StreamReader>(encoded_);
}

}  // namespace Engine
