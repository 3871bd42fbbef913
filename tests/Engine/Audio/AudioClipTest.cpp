/*
 * Writes short tones with libsndfile into a temporary folder, damages some of them and checks what
 * loading gives back. A good file becomes a clip with the rate, channels and length that were
 * written, and a plain Load names it after the file's stem. A bad one gives null and a message
 * with the file's name, handed to the caller's string if there is one and otherwise logged as an
 * error.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int kRate = 22050;

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Named after the running test, so that the tests here do not share files and TearDown can
        // delete the whole folder.
        folder = std::filesystem::temp_directory_path() /
                 ("clips-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes a quarter second of stereo tone in the given container.
    std::filesystem::path Write(const std::string& file, int format) {
        auto path = folder / file;
        SF_INFO info{};
        info.samplerate = kRate;
        info.channels = 2;
        info.format = format;
        SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(out, nullptr) << sf_strerror(nullptr);
        // 22050 / 4 is cut to 5512 frames, and two channels make 11024 floats. That is a hair
        // under 0.25 s, well within the tolerance of the length check.
        std::vector<float> frames(kRate / 4 * 2);
        for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = 0.5f * float(std::sin(double(i) * 0.05));
        // The count is in frames, not floats, hence the division by the two channels.
        sf_writef_float(out, frames.data(), sf_count_t(frames.size() / 2));
        // Closing finishes the file, which has to happen before anything loads it.
        sf_close(out);
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(AudioClipFiles, LoadsWavAndOggVorbis) {
    for (auto [file, format] : {std::pair{"ding.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                std::pair{"ding.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS}}) {
        auto clip = AudioClip::Load(Write(file, format));
        ASSERT_NE(clip, nullptr) << file;
        EXPECT_EQ(clip->Name(), "ding");
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->SampleRate(), kRate);
        EXPECT_NEAR(clip->Length(), 0.25f, 0.01f) << file;
    }
}

TEST_F(AudioClipFiles, DamagedOrMissingFileGivesAnErrorNamingIt) {
    auto good = Write("good.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    std::filesystem::resize_file(good, 40);  // cut short inside the headers
    { std::ofstream(folder / "noise.wav") << "RIFF this is no sound at all"; }
    // The noise file's own block has closed its stream, so its text is written out by now.
    for (auto name : {"good.ogg", "noise.wav", "missing.wav"}) {
        std::string error;
        EXPECT_EQ(AudioClip::Load(folder / name, {}, &error), nullptr) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    std::vector<std::string> logged;
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) logged.emplace_back(text);
    });
    EXPECT_EQ(AudioClip::Load(folder / "noise.wav"), nullptr);
    // The listener refers to the local vector, so it must go before the vector does.
    Log::RemoveListener(listener);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("noise.wav"), std::string::npos);
}

TEST_F(AudioClipFiles, ABackgroundLoadGivesTheSamplesOfALoadNowAndRefusesABadHeaderAtOnce) {
    auto path = Write("ding.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    auto now = AudioClip::Load(path);
    auto later = AudioClip::LoadInBackground(path, "ding");
    ASSERT_TRUE(now && later);
    EXPECT_EQ(later->Channels(), 2);
    EXPECT_EQ(later->SampleRate(), kRate);
    // The test does not wait for the background work, so Samples itself has to give the complete
    // sound.
    EXPECT_EQ(later->Samples(), now->Samples());
    EXPECT_FLOAT_EQ(later->Length(), now->Length());

    // Cut after the comparison above, since the background load may need the whole file until
    // then.
    std::filesystem::resize_file(path, 40);  // cut short inside the headers
    std::vector<std::string> logged;
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) logged.emplace_back(text);
    });
    EXPECT_EQ(AudioClip::LoadInBackground(path, "ding"), nullptr);
    Log::RemoveListener(listener);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("ding.ogg"), std::string::npos);
}

}  // namespace
}  // namespace Engine
