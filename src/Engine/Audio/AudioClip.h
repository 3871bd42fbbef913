#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"

namespace Engine {

class Catalogue;

/// A sound: 16-bit PCM, one or two interleaved channels. Clips are immutable and shared; a device uploads a
/// clip the first time it plays it and lets the upload go once the clip is gone. A clip read from a file that
/// lasts longer than kStreamSeconds keeps only its encoded bytes and is decoded a little ahead of where it
/// plays ("streamed"), so that long music does not sit in memory as PCM. Data names them as assets of the
/// catalogue ("AudioClip").
class AudioClip : public Asset {
public:
    static constexpr float kStreamSeconds = 5;

    /// Decodes a streamed clip in order, from its start or from a chosen frame; made by OpenReader. Used on
    /// one thread at a time.
    class Reader {
    public:
        virtual ~Reader() = default;
        /// Fills `out` with up to `frames` frames, interleaved as the clip is. Gives the frames read: 0 at the
        /// end, -1 when the data turns out damaged (the reason goes to `error`).
        virtual long Read(std::int16_t* out, long frames, std::string& error) = 0;
        /// Goes to the clip's frame `frame`; false when the data cannot get there.
        virtual bool Seek(std::size_t frame) = 0;
    };

    /// Decodes WAV, Ogg Vorbis or any other format that the decoder knows. The clip is named after the
    /// file's stem unless `name` is given. A missing or damaged file gives null; the reason, naming the
    /// file, goes to `error` when given and to the log otherwise (workers pass `error`).
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path, std::string name = {},
                                                 std::string* error = nullptr);
    /// Decodes a file held in memory; `name` also names it in errors.
    static std::shared_ptr<const AudioClip> Decode(std::span<const std::byte> bytes, std::string name,
                                                   std::string* error = nullptr);
    /// A clip made of samples already at hand (interleaved when there are two channels); held whole.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate);
    /// As Load, but only the header is read now: the samples are decoded on a worker and waited for when first
    /// needed, so that loading a long piece of music does not hold up the frame that names it. A streamed clip
    /// is read through on the worker once, to count its frames. A stream that turns out damaged past its
    /// header logs its error then and gives a silent clip.
    static std::shared_ptr<const AudioClip> LoadInBackground(const std::filesystem::path& path, std::string name);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }  // frames a second
    /// Waits for a clip still being decoded.
    std::size_t Frames() const;
    float Length() const { return float(Frames()) / float(sampleRate_); }  // seconds
    /// The samples of a clip held whole; empty for a streamed one (read it with OpenReader). Waits for a clip
    /// still being decoded.
    const std::vector<std::int16_t>& Samples() const;
    bool Streamed() const { return encoded_ != nullptr; }
    /// Reads a streamed clip from its start; null for a clip held whole and for one whose data is damaged.
    std::unique_ptr<Reader> OpenReader() const;
    /// Tells clips apart for the device's upload cache; never reused within a run.
    std::uint64_t Serial() const { return serial_; }

    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

private:
    struct Decoded {
        std::vector<std::int16_t> samples;  // empty when streamed
        std::size_t frames = 0;
    };
    void Wait() const;

    std::string name_;
    mutable std::vector<std::int16_t> samples_;
    mutable std::size_t frames_ = 0;
    // The file's bytes of a streamed clip; null for one held whole.
    std::shared_ptr<const std::string> encoded_;
    // A clip decoded in the background: the worker's result, taken into samples_ and frames_ once.
    mutable std::future<Decoded> decoding_;
    mutable std::once_flag decoded_;
    int channels_;
    int sampleRate_;
    std::uint64_t serial_;
};

template <>
struct AssetTypeName<AudioClip> {
    static constexpr const char* value = "AudioClip";
};
template <>
struct AssetTypeName<const AudioClip> {
    static constexpr const char* value = "AudioClip";
};

/// Teaches the catalogue to load clips (Ogg Vorbis, WAV), each named after its address.
void RegisterAudioLoaders(Catalogue& catalogue);

}  // namespace Engine
