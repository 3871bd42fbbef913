/*
 * Checks how the two stored switches, music and sounds, govern what is heard. Effects and music
 * have separate sources on AudioHandler, reached here directly, through the facade, or through a
 * mini-game's own player. The tests change a switch through PrefsHandler, ask for a sound, and
 * then read the source's state or the list of clips played since the last look. Fades need time,
 * so Run moves the clock before a volume is compared.
 */
#include <gtest/gtest.h>

#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "KidsAppPlugin/PrefsHandler.h"
#include "VexoBase/Core/LoopingAudio.h"
#include "VexoBase/Core/MiniGameAudioHandler.h"
#include "VexoBase/RoadFixture.h"

using KidsAppPlugin::PrefsAttribute;
using KidsAppPlugin::PrefsHandler;
using KidsAppPlugin::Modules::AudioHandler::AudioHandler;
using KidsAppPlugin::Modules::AudioHandler::CommonSound;

namespace {

class Audio : public Fixtures::RoadTest {
protected:
    // Launching may already play clips; taking their names here lets each test count from zero.
    Audio() {
        Launch();
        audio->TakePlayedClipNames();
    }
    AudioHandler& handler() { return *AudioHandler::Instance(); }
    Engine::AudioSource& effects() { return *handler().effectsSource(); }
    Engine::AudioSource& music() { return *handler().musicSource(); }
    std::shared_ptr<Engine::AudioClip> Clip(const std::string& name) {
        return catalogue.LoadNow<Engine::AudioClip>(name);
    }
    // Taking the names also empties the list, so each call counts the clips played since the one
    // before.
    size_t Played() { return audio->TakePlayedClipNames().size(); }
};

TEST_F(Audio, TheSwitchesStartOnAndAreWrittenAtTheirFirstReading) {
    EXPECT_FALSE(preferences->HasKey("music"));
    EXPECT_TRUE(PrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
    EXPECT_TRUE(PrefsHandler::GetStatus(PrefsAttribute::SoundsStatus));
    // The fallback of -1 tells a stored 1 from a missing key, which GetStatus would report as on
    // as well.
    EXPECT_EQ(preferences->GetInt("music", -1), 1);
    EXPECT_EQ(preferences->GetInt("sounds", -1), 1);
    // Saved at once.
    Engine::Preferences reread(folder / "preferences.json");
    // A second Preferences object on the same file sees what is on disk, not what the first one
    // holds in memory.
    EXPECT_EQ(reread.GetInt("sounds", -1), 1);
    preferences->SetInt("sounds", 7);
    // A stored 7 reads as off, so a nonzero value is not enough to count as on.
    EXPECT_FALSE(PrefsHandler::GetStatus(PrefsAttribute::SoundsStatus));
    EXPECT_TRUE(facade().IsBgmEnabled());
    EXPECT_FALSE(facade().IsSfxEnabled());
}

TEST_F(Audio, EffectsPlayOnlyWhileTheSoundsSwitchIsOn) {
    auto clip = Clip("Click");
    struct Case {
        const char* what;
        std::function<void()> play;
    };
    // The four ways to ask for an effect; each must check the switch itself, as the callers do
    // not.
    std::vector<Case> cases = {{"plain", [&] { handler().PlaySound(clip); }},
                               {"varied", [&] { handler().PlaySoundWithVariation(clip); }},
                               {"faded in", [&] { handler().PlaySound(clip, 0.5f); }},
                               {"common", [&] { facade().PlaySound(CommonSound::PlayButtonClick); }}};
    for (bool on : {true, false}) {
        PrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, on);
        for (auto& c : cases) {
            c.play();
            EXPECT_EQ(Played(), on ? 1u : 0u) << c.what << (on ? " on" : " off");
        }
    }
    facade().StopSound();  // stops whatever the switch says
    EXPECT_FALSE(effects().isPlaying());
}

TEST_F(Audio, AVariedEffectLeavesItsVolumeAndPitchAndTheNextPlainOneResetsThem) {
    auto clip = Clip("Click");
    handler().PlaySoundWithVariation(clip);
    EXPECT_GE(effects().volume, 0.65f);
    EXPECT_LE(effects().volume, 1.0f);
    EXPECT_GE(effects().pitch, 0.65f);
    EXPECT_LE(effects().pitch, 1.35f);
    handler().PlaySound(clip);
    EXPECT_FLOAT_EQ(effects().volume, 1);
    EXPECT_FLOAT_EQ(effects().pitch, 1);

    // With a fade time the effect starts at volume 0 and climbs to 1 within that second.
    handler().PlaySound(clip, 1.0f);
    EXPECT_FLOAT_EQ(effects().volume, 0);
    Run(1.05f);
    EXPECT_FLOAT_EQ(effects().volume, 1);

    handler().StopSound(1.0f);
    Run(0.5f);
    EXPECT_LT(effects().volume, 1);
    Run(0.55f);
    EXPECT_FALSE(effects().isPlaying());
    // The fade-out lowers the volume of the shared source, so it is put back to 1 once the sound
    // has stopped; otherwise the source would be left silent.
    EXPECT_FLOAT_EQ(effects().volume, 1);
}

TEST_F(Audio, MusicFollowsItsSwitchOnAChangeButPlaysWhenAskedAndTheFirstPairCounts) {
    EXPECT_FLOAT_EQ(music().volume, AudioHandler::kMusicVolume);
    EXPECT_EQ(handler().GetCommonAudioClip(CommonSound::ButtonClick)->address, "Assets/sounds/Click.ogg");
    EXPECT_EQ(handler().GetCommonAudioClip(CommonSound::Error), nullptr);

    PrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, false);
    // With the switch off a change still puts the new clip on the source but does not start it.
    // PlayBgSound below starts that clip without asking the switch.
    facade().PlayDefaultBgMusic();
    EXPECT_EQ(music().clip->address, "Assets/sounds/Tune.ogg");
    EXPECT_FALSE(music().isPlaying());
    facade().PlayBgSound();
    EXPECT_TRUE(music().isPlaying());

    PrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, true);
    facade().ChangeBgSound(Clip("Other"));
    EXPECT_TRUE(music().isPlaying());
    facade().ChangeBgSound(handler().GetCommonAudioClip(CommonSound::Error));  // no clip: silent until the next
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(Audio, AMiniGamesSoundPlayerObeysItsOwnSwitchForEffectsOnly) {
    Engine::Object* game = Engine::Object::Create("Game");
    auto* player = game->AddComponent<VexoBase::Core::Scripts::MiniGameAudioHandler>();
    auto clip = Clip("Click");
    player->CanPlaySound = false;
    player->PlaySound(clip);
    player->PlaySoundWithVariation(clip);
    player->PlaySoundWithFading(clip);
    EXPECT_EQ(Played(), 0u);
    player->PlayBgSound(Clip("Other"));
    EXPECT_EQ(music().clip->address, "Assets/sounds/Other.ogg");
    // Drops whatever the music change added to the list, so that the next count covers the faded
    // effect alone.
    Played();
    player->CanPlaySound = true;
    player->PlaySoundWithFading(clip);
    EXPECT_EQ(Played(), 1u);
    // A quarter of a second in, the fade is still under way, hence a volume strictly between 0 and
    // 1.
    Run(0.25f);
    EXPECT_GT(effects().volume, 0);
    EXPECT_LT(effects().volume, 1);

    auto* loop = game->AddComponent<VexoBase::Core::Scripts::LoopingAudio>();
    loop->audioClip = clip;
    PrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, false);
    loop->PlaySound();
    // Looked up after PlaySound because the test adds no source itself; one must exist by now even
    // though the switch kept the loop silent.
    auto* source = game->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 1);
    PrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, true);
    loop->PlaySound();
    // 0.55 s is enough for the loop to fade in to its full volume, 0.8 rather than 1, and later
    // for it to fade out and stop.
    Run(0.55f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->volume, 0.8f, 1e-5);
    loop->StopSound();
    Run(0.55f);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
