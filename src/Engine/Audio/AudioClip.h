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

/// A decoded sound: 16-bit PCM, one or two interleaved channels. Clips are immutable and shared; a device
/// uploads a clip the first time it plays it and lets the upload go once the clip is gone. Data names them as
/// assets of the catalogue ("AudioClip").
class AudioClip : public Asset {
public:
    /// Decodes WAV, Ogg Vorbis or any other format that the decoder knows. The clip is named after the
    /// file's stem unless `name` is given. A missing or damaged file gives null; the reason, naming the
    /// file, goes to `error` when given and to the log otherwise (workers pass `error`).
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path, std::string name = {},
                                                 std::string* error = nullptr);
    /// Decodes a file held in memory; `name` also names it in errors.
    static std::shared_ptr<const AudioClip> Decode(std::span<const std::byte> bytes, std::string name,
                                                   std::string* error = nullptr);
    /// A clip made of samples already at hand (interleaved when there are two channels).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate);
    /// As Load, but only the header is read now: the samples are decoded on a worker and waited for when first
    /// needed, so that loading a long piece of music does not hold up the frame that names it. A stream that
    /// turns out damaged past its header logs its error then and gives a silent clip.
    static std::shared_ptr<const AudioClip> LoadInBackground(const std::filesystem::path& path, std::string name);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }  // frames a second
    std::size_t Frames() const { return Samples().size() / std::size_t(channels_); }
    float Length() const { return float(Frames()) / float(sampleRate_); }  // seconds
    /// Waits for a clip still being decoded.
    const std::vector<std::int16_t>& Samples() const;
    /// Tells clips apart for the device's upload cache; never reused within a run.
    std::uint64_t Serial() const { return serial_; }

    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

private:
    std::string name_;
    mutable std::vector<std::int16_t> samples_;
    // A clip decoded in the background: the worker's samples, taken into samples_ once.
    mutable std::future<std::vector<std::int16_t>> decoding_;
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
