/*
 * Checks AudioSource as a component in a running scene, and the loading of the clip it names. The
 * fixture makes a loopback device the current one, and its Frame first advances the runtime and
 * then renders the same span of sound, so field changes made by a test reach the mix in the frame
 * that applies them. Run repeats this and gives the loudest peak. One test goes without a current
 * device, and the last writes a WAV file and a catalogue to a temporary folder and loads a
 * component's clip from them.
 */
#include "Engine/Audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Platform/TempFolder.h"
#include "Engine/Scene/Fixtures.h"

namespace Engine {
namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr float kAmplitude = 0.25f;
constexpr float kToneHz = 440;
constexpr float kFrame = 1.0f / 60;

std::vector<std::int16_t> ToneSamples(float seconds) {
    std::vector<std::int16_t> samples(std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(kAmplitude * 32767 * std::sin(2 * std::numbers::pi * kToneHz * double(i) / kRate));
    return samples;
}

float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    return peak;
}

/// A runtime with a loopback device as the current one; game time and sound time move together.
class AudioSourceTest : public Fixtures::RuntimeTest {
protected:
    void SetUp() override {
        device = AudioDevice::OpenLoopback();
        if (device->GetKind() != AudioDevice::Kind::Loopback) GTEST_SKIP() << "no loopback rendering";
        AudioDevice::SetCurrent(device.get());
    }
    // SetCurrent is given a plain pointer, so it is cleared before the member that owns the device
    // is destroyed.
    void TearDown() override { AudioDevice::SetCurrent(nullptr); }

    /// A frame of game time and its share of the mix; answers the mix's peak.
    float Frame() {
        // The runtime has to go first: sources apply their fields during its frame, and rendering
        // before it would let a change be heard a frame late.
        runtime.Frame(kFrame);
        return Peak(device->RenderFloat(int(kFrame * kRate)));
    }
    float Run(float seconds) {
        float peak = 0;
        for (float t = 0; t < seconds; t += kFrame) peak = std::max(peak, Frame());
        return peak;
    }

    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioSourceTest, PlaysOnAwakeAndAOneShotDoesNotStopIt) {
    Object* player = Object::Create("Player");
    auto* source = player->AddComponent<AudioSource>();
    EXPECT_FALSE(source->isPlaying());  // nothing to play yet
    // Clip and loop are set while the object is inactive, so both are in place when activation
    // starts the source.
    player->SetActive(false);
    source->clip = AudioClip::FromSamples("music", ToneSamples(0.2f), 1, kRate);
    source->loop = true;
    player->SetActive(true);  // plays on awake
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(Run(0.5f), kAmplitude, 0.02f);

    source->PlayOneShot(AudioClip::FromSamples("pop", ToneSamples(0.1f), 1, kRate), 0.5f);
    // Outlasts the 0.1 s pop, so the next peak is that of the music alone, at its full level and
    // not at the one-shot's half.
    Run(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(Run(0.2f), kAmplitude, 0.02f);
    EXPECT_EQ(device->TakePlayedClipNames(), (std::vector<std::string>{"music", "pop"}));

    // Fields apply as they change: a mute is heard at the late update.
    source->mute = true;
    // The frame that applies the change is run apart and its peak dropped, as its beginning may
    // still carry the old level.
    Frame();
    EXPECT_LT(Run(0.1f), 1e-4f);
    source->mute = false;
    source->volume = 0.5f;
    Frame();
    EXPECT_NEAR(Run(0.1f), kAmplitude * 0.5f, 0.02f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    player->SetActive(false);  // disabling stops it
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioSourceTest, AClipOnceEndsAndTheTimeRuns) {
    auto* source = Object::Create("Player")->AddComponent<AudioSource>();
    source->clip = AudioClip::FromSamples("tone", ToneSamples(0.5f), 1, kRate);
    source->Play();
    Run(0.25f);
    // The tolerance of 0.03 s is a little under two frames. The next run takes the sound to about
    // 0.75 s, past the end of the 0.5 s clip.
    EXPECT_NEAR(source->time(), 0.25f, 0.03f);
    Run(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

// A plain TEST sets no current device, so play calls have nothing to sound on; the source then
// reports that it is not playing and stays at time 0.
TEST(AudioSource, IsSilentWithoutADevice) {
    Log::SetEcho(false);
    Runtime runtime;
    auto* source = Object::Create("Player")->AddComponent<AudioSource>();
    source->clip = AudioClip::FromSamples("tone", ToneSamples(0.5f), 1, kRate);
    source->Play();
    source->PlayOneShot(source->clip);
    runtime.Frame(kFrame);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

// A mono 16-bit WAV file.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    // These write the machine's own byte order, which is what WAV wants on a little-endian
    // machine.
    auto put32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    const auto bytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 bytes of data, a size
    // of 236 and a file of 244 bytes.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    // Bytes per second, then bytes per frame and bits per sample; with one channel of 16 bits a
    // frame is 2 bytes.
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(bytes));
}

TEST(AudioClipAsset, DataNamesAClipOfTheCatalogue) {
    Log::SetEcho(false);
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder / "sounds");
    WriteWav(folder / "sounds/ButtonClick.wav", ToneSamples(0.1f));
    // The temporary stream closes at the end of the statement, so the catalogue is complete on
    // disk before Open reads it. Address and file differ in their folders, which shows that the
    // lookup goes by address.
    std::ofstream(folder / "catalogue.json")
        << R"({"locations": [{"address": "Assets/sounds/effects/ButtonClick.wav", "type": "AudioClip",)"
        << R"( "file": "sounds/ButtonClick.wav"}]})";
    Catalogue catalogue;
    catalogue.Open(folder.Path().string());
    RegisterAudioLoaders(catalogue);
    RegisterType<AudioSource>("AudioSource");

    Runtime runtime;
    LoadEnvironment env;
    // Gives null for a name the catalogue does not have.
    env.loadAsset = [&](const std::string& type, const std::string& name) -> std::shared_ptr<Asset> {
        const Location* l = catalogue.Find(type, name);
        return l ? catalogue.LoadNow(*l) : nullptr;
    };
    Object* o = Loader::Instantiate(
        ParseYaml("name: Player\ncomponents:\n  AudioSource: {clip: effects/ButtonClick, playOnAwake: false}\n",
                  "test.yaml"),
        nullptr, env);
    auto* source = o->GetComponent<AudioSource>();
    ASSERT_TRUE(source->clip);
    // The component asks for effects/ButtonClick, the end of the address without its extension,
    // while the clip's own name is the last part alone.
    EXPECT_EQ(source->clip->Name(), "ButtonClick");
    EXPECT_EQ(source->clip->address, "Assets/sounds/effects/ButtonClick.wav");
    EXPECT_NEAR(source->clip->Length(), 0.1f, 1e-3f);
}

}  // namespace
}  // namespace Engine
