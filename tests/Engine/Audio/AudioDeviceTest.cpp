/*
 * Plays clips on voices of a loopback AudioDevice and measures the mix it renders into memory, as
 * peaks, sounding lengths or sample for sample. Sound moves on as a test renders, so a test sets
 * up a voice, asks for a number of frames and then looks at the samples and the voice's state. The
 * fixture opens the device and skips its tests where loopback cannot be had. The streaming tests
 * run one list of steps twice, on a clip held whole and on the same clip streamed, and want
 * identical output. The last tests cover a silent device and a voice that outlives its device.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <random>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr float kAmplitude = 0.25f;
constexpr float kToneHz = 440;

// Full scale is 32767, so the default amplitude of 0.25 peaks at about 8191. The sample count is
// rounded down to whole samples.
std::shared_ptr<const AudioClip> Tone(std::string name, float seconds, float amplitude = kAmplitude) {
    std::vector<std::int16_t> samples(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(amplitude * 32767 * std::sin(2 * std::numbers::pi * kToneHz * double(i) / kRate));
    return AudioClip::FromSamples(std::move(name), std::move(samples), 1, kRate);
}

// Takes both channels together and gives 0 for an empty mix.
float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    return peak;
}

// Frames whose left sample is audible, counted up to the last one.
int SoundingFrames(const std::vector<float>& mix) {
    // Starting at -1 makes a silent mix count 0 frames. The mix is interleaved left and right: if
    // the last audible left sample is at index 6, that is frame 3 and the answer is 4. Zero
    // crossings inside the tone do not shorten the count.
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
        // A skip in SetUp also keeps the test body from running, so the tests can use the device
        // without checking it.
        if (device->GetKind() != AudioDevice::Kind::Loopback) GTEST_SKIP() << "no loopback rendering";
    }
    std::unique_ptr<AudioDevice> device;
};

TEST_F(Loopback, PlayedClipIsInTheMixAtItsVolume) {
    AudioVoice voice = device->CreateVoice();
    voice.SetClip(Tone("tone", 1));
    voice.Play();
    // A tenth of a second holds 44 periods of the 440 Hz tone, so the window is sure to contain
    // crests.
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
    // Taking the names empties the list, so a second take finds nothing.
    EXPECT_TRUE(device->TakePlayedClipNames().empty());
}

TEST_F(Loopback, PitchTwoHalvesTheLength) {
    AudioVoice voice = device->CreateVoice();
    voice.SetClip(Tone("tone", 0.5f));
    voice.SetPitch(2);
    voice.Play();
    // Renders twice as long as the clip would last at its normal pitch. At pitch 2 its 0.5 s
    // shrink to 0.25 s, or kRate / 4 frames, give or take 10 ms.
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
    // Half a second outlasts both one-shots of 0.05 s and takes the 0.1 s music round its loop
    // several times, so what sounds afterwards is the music alone.
    device->RenderFloat(kRate / 2);
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(Peak(device->RenderFloat(kRate / 10)), kAmplitude * 0.9f);
    // Names come in the order the clips were started, and a looping clip is listed once however
    // often it goes round.
    EXPECT_EQ(device->TakePlayedClipNames(), (std::vector<std::string>{"music", "pop", "ding"}));
}

TEST_F(Loopback, StopAndPauseSilence) {
    AudioVoice voice = device->CreateVoice();
    voice.SetClip(Tone("tone", 2));
    voice.Play();
    voice.PlayOneShot(Tone("pop", 2));
    device->RenderFloat(kRate / 2);
    // The position is that of the voice's own clip; the one-shot running beside it does not
    // disturb it.
    EXPECT_NEAR(voice.Time(), 0.5f, 0.05f);

    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(voice.IsPaused());
    device->RenderFloat(kRate / 100);
    // The one-shot has 1.5 s left at this point, so silence here shows that a pause holds it as
    // well as the clip.
    EXPECT_LT(Peak(device->RenderFloat(kRate / 10)), 1e-4f);
    voice.Play();  // continues where it was
    EXPECT_NEAR(voice.Time(), 0.5f, 0.05f);
    EXPECT_GT(Peak(device->RenderFloat(kRate / 10)), kAmplitude * 0.9f);

    voice.Stop();  // the one-shot goes too
    EXPECT_FALSE(voice.IsPlaying());
    device->RenderFloat(kRate / 100);
    EXPECT_LT(Peak(device->RenderFloat(kRate / 10)), 1e-4f);
}

// Of 40 shots 16 sound at once, which gives a peak of 16 * 0.25 = 4; all 40 would give 10. The
// float mix can go beyond 1 without clipping, which the sum relies on. The tolerance of 0.075 is
// less than a third of one shot, so 15 or 17 voices would fail.
TEST_F(Loopback, ManyOneShotsShareTheirVoices) {
    AudioVoice voice = device->CreateVoice();
    auto clip = Tone("pop", 1);
    constexpr int kShots = 40;
    constexpr int kPool = 16;
    for (int i = 0; i < kShots; ++i) voice.PlayOneShot(clip);
    EXPECT_TRUE(voice.IsPlaying());
    // Started together, the sounding ones add up in phase.
    EXPECT_NEAR(Peak(device->RenderFloat(kRate / 10)), kPool * kAmplitude, kAmplitude * 0.3f);
    // The list of names counts the calls, not the shots that got a voice to themselves.
    EXPECT_EQ(device->TakePlayedClipNames().size(), std::size_t(kShots));
}

// A clip long enough to be streamed, written to a file and loaded back, beside the same samples held whole.
// Noise tells apart any two stretches of it, so a slip of a single frame shows.
struct LongClip {
    std::shared_ptr<const AudioClip> streamed, whole;
};

LongClip MakeLongClip(int channels, int rate, float seconds) {
    std::vector<std::int16_t> samples(std::size_t(seconds * float(rate)) * std::size_t(channels));
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-8000, 8000);
    for (std::int16_t& s : samples) s = std::int16_t(noise(random));
    // Channels and rate are part of the name, so clips of different formats get files of their
    // own.
    auto path = std::filesystem::temp_directory_path() /
                ("long-" + std::to_string(channels) + "-" + std::to_string(rate) + ".wav");
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(out, nullptr) << sf_strerror(nullptr);
    sf_write_short(out, samples.data(), sf_count_t(samples.size()));
    // Closing writes out the rest of the data and the final header, so it has to come before the
    // load below.
    sf_close(out);
    LongClip clip{AudioClip::Load(path, "long"), AudioClip::FromSamples("long", samples, channels, rate)};
    // The file's name is gone before anything plays, so the streamed clip has to get through
    // playing, looping and seeking without opening it by path again.
    std::filesystem::remove(path);
    return clip;
}

// Runs the same steps on a voice of each clip, each through its own device, and gives what each one heard.
std::vector<float> Heard(const std::shared_ptr<const AudioClip>& clip,
                         const std::function<void(AudioVoice&, const std::function<void(float)>&)>& steps) {
    // A new device for each run starts both clips from the same mixer state, without which the
    // outputs could not be compared bit for bit.
    auto device = AudioDevice::OpenLoopback();
    AudioVoice voice = device->CreateVoice();
    voice.SetClip(clip);
    std::vector<float> heard;
    // As the driver does: a frame's worth at a time.
    constexpr int kFrame = kRate / 60;
    // Rounds a length up to whole frames of kFrame samples per channel. Both runs cut the time in
    // the same way, so their samples line up.
    auto listen = [&](float seconds) {
        for (int done = 0; done < int(seconds * kRate); done += kFrame) {
            auto mix = device->RenderFloat(kFrame);
            heard.insert(heard.end(), mix.begin(), mix.end());
        }
    };
    steps(voice, listen);
    return heard;
}

TEST_F(Loopback, AStreamedClipSoundsAsTheWholeOneAcrossItsLoop) {
    // One second over kStreamSeconds makes the loaded clip a streamed one, which the checks below
    // confirm.
    constexpr float kSeconds = AudioClip::kStreamSeconds + 1;
    // Mono at another rate than the mix's is doubled and resampled; stereo at the mix's rate goes as it is.
    for (auto [channels, rate] : {std::pair{1, 44100}, std::pair{2, kRate}}) {
        SCOPED_TRACE(channels);
        LongClip clip = MakeLongClip(channels, rate, kSeconds);
        ASSERT_TRUE(clip.streamed);
        EXPECT_TRUE(clip.streamed->Streamed());
        EXPECT_FALSE(clip.whole->Streamed());
        EXPECT_EQ(clip.streamed->Frames(), clip.whole->Frames());
        EXPECT_TRUE(clip.streamed->Samples().empty());

        std::vector<float> times;
        // Runs once for each clip, so times[0] belongs to the whole clip and times[1] to the
        // streamed one.
        auto steps = [&times](AudioVoice& voice, const std::function<void(float)>& listen) {
            voice.SetLoop(true);
            voice.Play();
            listen(kSeconds + 1.5f);  // round the loop
            times.push_back(voice.Time());
            EXPECT_TRUE(voice.IsPlaying());
        };
        std::vector<float> whole = Heard(clip.whole, steps);
        std::vector<float> streamed = Heard(clip.streamed, steps);
        ASSERT_EQ(streamed.size(), whole.size());
        // Two silent mixes would be equal too, so the reference has to be heard first.
        EXPECT_GT(Peak(whole), 0.1f);
        // Equality is exact: a frame lost or repeated between buffers or at the loop's seam
        // changes the noise from there on. Comparing to a bool keeps a failure from printing both
        // vectors and gives the first differing index instead.
        EXPECT_TRUE(streamed == whole) << "first difference at sample "
                                       << std::mismatch(whole.begin(), whole.end(), streamed.begin()).first -
                                              whole.begin();
        ASSERT_EQ(times.size(), 2u);
        EXPECT_NEAR(times[1], times[0], 1e-3f);
        // kSeconds + 1.5 s of listening less one full round of kSeconds leaves 1.5 s into the
        // second round.
        EXPECT_NEAR(times[1], 1.5f, 0.05f);
    }
}

TEST_F(Loopback, AStreamedClipPausesStopsSeeksAndEndsAsTheWholeOne) {
    LongClip clip = MakeLongClip(2, 44100, AudioClip::kStreamSeconds + 1);
    std::vector<std::pair<bool, bool>> states;  // playing, paused, after each step
    std::vector<float> times;
    auto steps = [&](AudioVoice& voice, const std::function<void(float)>& listen) {
        // Called six times in a run, so entries 0 to 5 come from the whole clip and 6 to 11 from
        // the streamed one.
        auto note = [&] {
            states.emplace_back(voice.IsPlaying(), voice.IsPaused());
            times.push_back(voice.Time());
        };
        voice.Play();
        listen(1);
        voice.SetVolume(0.5f);
        listen(0.5f);
        voice.Pause();
        note();
        listen(0.5f);
        voice.Play();  // goes on where it was
        note();
        listen(0.5f);
        voice.SetTime(4.5f);
        note();
        listen(1);
        voice.Stop();
        note();
        listen(0.5f);
        // Seeks while the voice is stopped, and the Play after it has to start from there; the
        // seek to 4.5 above is made while playing.
        voice.SetTime(5);
        voice.Play();
        listen(2);  // to its end: it does not loop
        note();
        voice.Play();  // from the start again
        listen(0.5f);
        note();
    };
    std::vector<float> whole = Heard(clip.whole, steps);
    std::vector<float> streamed = Heard(clip.streamed, steps);
    ASSERT_EQ(streamed.size(), whole.size());
    EXPECT_TRUE(streamed == whole) << "first difference at sample "
                                   << std::mismatch(whole.begin(), whole.end(), streamed.begin()).first - whole.begin();
    ASSERT_EQ(states.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(states[i + 6], states[i]);
        EXPECT_NEAR(times[i + 6], times[i], 2e-3f);
    }
    // Entry 0 was noted after Pause and entry 4 after the clip ran out. These fix the states
    // themselves, since the loop above only shows that both clips agree.
    EXPECT_EQ(states[0], std::pair(false, true));
    EXPECT_EQ(states[4], std::pair(false, false));
}

TEST_F(Loopback, RunningOutOfVoicesIsLoggedOnceAndTheRestStaySilent) {
    std::vector<std::string> logged;
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) logged.emplace_back(text);
    });
    // Far more than the library gives.
    constexpr int kVoices = 400;
    std::vector<AudioVoice> voices;
    for (int i = 0; i < kVoices; ++i) voices.push_back(device->CreateVoice());
    // The listener writes to a local vector, so it is removed before the first ASSERT that could
    // leave the test early.
    Log::RemoveListener(listener);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no more voices"), std::string::npos) << logged[0];
    auto tone = Tone("tone", 1);
    // The first voice was made while there were some to give and the last long after they ran out,
    // yet both take the same calls.
    for (AudioVoice* voice : {&voices.front(), &voices.back()}) {
        voice->SetClip(tone);
        voice->Play();
    }
    EXPECT_TRUE(voices.front().IsPlaying());
    EXPECT_FALSE(voices.back().IsPlaying());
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
    // The volume of 2 set above is held to 1.
    EXPECT_EQ(voice.Volume(), 1);
    // Four frames of two channels are eight zeros.
    EXPECT_EQ(device->RenderFloat(4), std::vector<float>(8, 0.0f));
    // A silent device still notes what was asked of it, so tests can check played clips without
    // any sound.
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
    // The device goes while the voice still refers to it; the calls below and the voice's own
    // destructor then run without one.
    device.reset();
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
}

}  // namespace
}  // namespace Engine
