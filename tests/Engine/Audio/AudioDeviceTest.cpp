#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr float kAmplitude = 0.25f;
constexpr float kToneHz = 440;

std::shared_ptr<const AudioClip> Tone(std::string name, float seconds, float amplitude = kAmplitude) {
    std::vector<std::int16_t> samples(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(amplitude * 32767 * std::sin(2 * std::numbers::pi * kToneHz * double(i) / kRate));
    return AudioClip::FromSamples(std::move(name), std::move(samples), 1, kRate);
}

float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    return peak;
}

// Frames whose left sample is audible, counted up to the last one.
int SoundingFrames(const std::vector<float>& mix) {
    int last = -1;
    for (std::size_t i = 0; i < mix.size(); i += 2)
        if (std::abs(mix[i]) > 1e-3f) last = int(i / 2);
    return last + 1;
}

class Loopback : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        device = AudioDevice::OpenLoopback();
        if (device->GetKind() != AudioDevice::Kind::Loopback) GTEST_SKIP() << "no loopback rendering";
    }
    std::unique_ptr<AudioDevice> device;
};

TEST_F(Loopback, PlayedClipIsInTheMixAtItsVolume) {
    AudioVoice voice = device->CreateVoice();
    voice.SetClip(Tone("tone", 1));
    voice.Play();
    float full = Peak(device->RenderFloat(kRate / 10));
    // A mono clip reaches both speakers at its own level.
    EXPECT_NEAR(full, kAmplitude, kAmplitude * 0.02f);

    voice.SetVolume(0.5f);
    device->RenderFloat(kRate / 100);  // the change settles over a few milliseconds
    EXPECT_NEAR(Peak(device->RenderFloat(kRate / 10)), full * 0.5f, full * 0.05f);

    voice.SetVolume(0);
    device->RenderFloat(kRate / 100);
    EXPECT_LT(Peak(device->RenderFloat(kRate / 10)), 1e-4f);
    EXPECT_EQ(device->TakePlayedClipNames(), std::vector<std::string>{"tone"});
    EXPECT_TRUE(device->TakePlayedClipNames().empty());
}

TEST_F(Loopback, PitchTwoHalvesTheLength) {
    AudioVoice voice = device->CreateVoice();
    voice.SetClip(Tone("tone", 0.5f));
    voice.SetPitch(2);
    voice.Play();
    int frames = SoundingFrames(device->RenderFloat(kRate));
    EXPECT_NEAR(frames, kRate / 4, kRate / 100);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(Loopback, OneShotPlaysOverLoopingMusicWithoutStoppingIt) {
    AudioVoice music = device->CreateVoice();
    music.SetClip(Tone("music", 0.1f));
    music.SetLoop(true);
    music.Play();
    AudioVoice effects = device->CreateVoice();
    effects.PlayOneShot(Tone("pop", 0.05f), 0.5f);
    effects.PlayOneShot(Tone("ding", 0.05f));
    EXPECT_TRUE(effects.IsPlaying());
    device->RenderFloat(kRate / 2);
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(Peak(device->RenderFloat(kRate / 10)), kAmplitude * 0.9f);
    EXPECT_EQ(device->TakePlayedClipNames(), (std::vector<std::string>{"music", "pop", "ding"}));
}

TEST_F(Loopback, StopAndPauseSilence) {
    AudioVoice voice = device->CreateVoice();
    voice.SetClip(Tone("tone", 2));
    voice.Play();
    voice.PlayOneShot(Tone("pop", 2));
    device->RenderFloat(kRate / 2);
    EXPECT_NEAR(voice.Time(), 0.5f, 0.05f);

    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(voice.IsPaused());
    device->RenderFloat(kRate / 100);
    EXPECT_LT(Peak(device->RenderFloat(kRate / 10)), 1e-4f);
    voice.Play();  // continues where it was
    EXPECT_NEAR(voice.Time(), 0.5f, 0.05f);
    EXPECT_GT(Peak(device->RenderFloat(kRate / 10)), kAmplitude * 0.9f);

    voice.Stop();  // the one-shot goes too
    EXPECT_FALSE(voice.IsPlaying());
    device->RenderFloat(kRate / 100);
    EXPECT_LT(Peak(device->RenderFloat(kRate / 10)), 1e-4f);
}

TEST_F(Loopback, ManyOneShotsShareTheirVoices) {
    AudioVoice voice = device->CreateVoice();
    auto clip = Tone("pop", 1);
    constexpr int kShots = 40;
    constexpr int kPool = 16;
    for (int i = 0; i < kShots; ++i) voice.PlayOneShot(clip);
    EXPECT_TRUE(voice.IsPlaying());
    // Started together, the sounding ones add up in phase.
    EXPECT_NEAR(Peak(device->RenderFloat(kRate / 10)), kPool * kAmplitude, kAmplitude * 0.3f);
    EXPECT_EQ(device->TakePlayedClipNames().size(), std::size_t(kShots));
}

TEST(AudioDevice, SilentDeviceAcceptsEveryCall) {
    auto device = AudioDevice::OpenSilent();
    EXPECT_TRUE(device->IsSilent());
    AudioVoice voice = device->CreateVoice();
    voice.SetClip(Tone("tone", 1));
    voice.SetVolume(2);
    voice.SetLoop(true);
    voice.Play();
    voice.PlayOneShot(Tone("pop", 1));
    voice.Pause();
    voice.SetTime(0.5f);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Volume(), 1);
    EXPECT_EQ(device->RenderFloat(4), std::vector<float>(8, 0.0f));
    EXPECT_EQ(device->TakePlayedClipNames(), (std::vector<std::string>{"tone", "pop"}));

    AudioVoice unattached;
    unattached.Play();
    EXPECT_FALSE(unattached.IsPlaying());
}

TEST(AudioDevice, VoicesOutlivingTheirDeviceTurnSilent) {
    Log::SetEcho(false);
    auto device = AudioDevice::OpenLoopback(AudioDevice::SampleType::Int16);
    AudioVoice voice = device->CreateVoice();
    voice.SetClip(Tone("tone", 1));
    voice.Play();
    EXPECT_EQ(device->RenderInt16(1).size(), 2u);
    device.reset();
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
}

}  // namespace
}  // namespace Engine
