/*
 * Starts whole applications on the baked content, with their data in a temporary folder, and
 * checks them from outside: settings, services, pausing, crash records, redrawing and the release
 * of textures. The fixture supplies the folder and options built on it; a test constructs the app,
 * steps it with Frame and reads back its state or the files it wrote. Frame returns whether that
 * step drew, which the tests of drawing rely on, and those ask for an app that isn't headless.
 * Services and preferences are reached through globals tied to the app's life, so apps that follow
 * one another in a test are kept in separate scopes.
 */
#include "App/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "App/TestOptions.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Platform/TempFolder.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/LocalAdService.h"
#include "Engine/Services/LocalAnalyticsService.h"
#include "Engine/Services/Services.h"

namespace {

// GoogleTest constructs a new fixture for each test. The apps are locals of the test bodies, so
// they are destroyed before `data` and still have their folder object while they shut down.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetEcho(false); }
    App::Options Options(bool headless = true) const { return TestOptions(data, headless); }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // an app constructed next reads the whole text. Opening it truncates, which lets a loop reuse
    // one file name.
    void Write(const std::string& name, const std::string& text) { std::ofstream(data / name) << text; }
    // A file that can't be read gives an empty string, so a search for text in it fails as an
    // ordinary expectation.
    static std::string Read(const std::filesystem::path& file) {
        return Engine::Files::ReadFile(file).value_or(std::string());
    }

    Engine::Testing::TempFolder data;
};

TEST_F(ApplicationTest, ASettingsFileOverridesTheDefaultsAndABadOneStopsTheStart) {
    Write("ok.json", R"({"ads": "sample", "siteUrl": "https://shop.example.org"})");
    App::Options options = Options();
    options.settingsFile = (data / "ok.json").string();
    {
        // The inner scope ends this app before the loop below constructs others.
        App::Application app(options);
        EXPECT_EQ(app.settings().ads, Engine::AdsMode::Sample);
        EXPECT_EQ(app.settings().siteUrl, "https://shop.example.org");
        // The settings file leaves this key out, so the value shows that a partial file keeps the
        // defaults for the rest. It is read through the global, which must hold the same settings
        // as the app.
        EXPECT_EQ(Engine::Services::settings().supportAddress, "support@example.org");
    }
    // One text for each way to be wrong: broken JSON, an unknown key, a known key with an unknown
    // value, and a top level that is no object.
    for (const char* text : {"{", R"({"colour": "red"})", R"({"ads": "plenty"})", "[]"}) {
        Write("bad.json", text);
        options.settingsFile = (data / "bad.json").string();
        try {
            App::Application app(options);
            ADD_FAILURE() << text << " was taken";
        } catch (const Engine::SettingsError& e) {
            // The message must fit on one line, even when the error comes from parsing.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
    options.settingsFile = (data / "missing.json").string();
    // A settings file that is named but absent is an error, not a reason to fall back on the
    // defaults. The braces matter: with parentheses the statement would declare a variable called
    // `options`.
    EXPECT_THROW(App::Application{options}, Engine::SettingsError);
}

TEST_F(ApplicationTest, MissingContentStopsTheStart) {
    App::Options options = Options();
    options.contentDir = (data / "nothing").string();
    EXPECT_THROW(App::Application{options}, std::exception);
}

TEST_F(ApplicationTest, ThePlatformAndServicesAreReachableWhileTheAppLives) {
    {
        App::Application app(Options());
        EXPECT_EQ(&Engine::Preferences::Current(), &app.preferences());
        EXPECT_EQ(Engine::AudioDevice::Current(), &app.audio());
        // The cast turns the app's own service into the interface pointer that the global hands
        // out, so both sides have one type and the comparison is of identity.
        EXPECT_EQ(&Engine::Services::ads(), static_cast<Engine::AdService*>(&app.ads()));
        EXPECT_EQ(&Engine::Services::analytics(), static_cast<Engine::AnalyticsService*>(&app.analytics()));
        EXPECT_EQ(Engine::Services::files().DataFolder(), data / "data");
        // The test never makes this folder; starting the app has to.
        EXPECT_TRUE(std::filesystem::is_directory(data / "data"));
        // The driver's app mixes into memory and opens no link.
        EXPECT_NE(app.audio().GetKind(), Engine::AudioDevice::Kind::System);
        EXPECT_TRUE(Engine::Services::links().Open("https://www.example.org"));
    }
    // Once the app is gone, preferences and services throw when asked for, while the audio device
    // becomes null, so callers of the latter have to check.
    EXPECT_FALSE(Engine::Preferences::HasCurrent());
    EXPECT_THROW(Engine::Services::ads(), std::logic_error);
    EXPECT_THROW(Engine::Preferences::Current(), std::logic_error);
    // Sound code still runs: with no device, sources are silent.
    EXPECT_EQ(Engine::AudioDevice::Current(), nullptr);
}

TEST_F(ApplicationTest, PreferencesAreSavedOnPauseAndOnQuit) {
    auto file = data / "data" / "preferences.json";
    App::Application app(Options());
    app.preferences().SetInt("music", 0);
    app.SetPaused(true);
    // No frame runs between the pause and this read, so SetPaused itself has to write the file.
    EXPECT_NE(Read(file).find("\"music\""), std::string::npos);
    EXPECT_FALSE(app.Frame(0.1f));
    app.SetPaused(false);
    // Set only after resuming, so the pause can't have saved it and finding it below proves that
    // Quit saves too.
    app.preferences().SetInt("sounds", 0);
    app.Quit();
    EXPECT_NE(Read(file).find("\"sounds\""), std::string::npos);
}

TEST_F(ApplicationTest, APausedAppRunsNoFrames) {
    App::Application app(Options());
    app.Frame(0.1f);
    // Counted after one frame and compared relatively, so frames that starting up may run don't
    // matter.
    uint64_t frames = app.runtime().frameCount();
    app.SetPaused(true);
    app.Frame(0.1f);
    EXPECT_EQ(app.runtime().frameCount(), frames);
    app.SetPaused(false);
    app.Frame(0.1f);
    EXPECT_EQ(app.runtime().frameCount(), frames + 1);
}

TEST_F(ApplicationTest, ExceptionsThatReachTheCrashReporterAreKeptInTheDataFolder) {
    App::Application app(Options());
    // The exception is wrapped without being thrown and handed straight to the reporter. The file
    // is read while the app still runs, so the record can't wait for shutdown.
    app.runtime().Report(nullptr, std::make_exception_ptr(std::runtime_error("the shelf fell over")));
    std::string crashes = Read(data / "data" / Engine::LocalAnalyticsService::kCrashesFile);
    EXPECT_NE(crashes.find("the shelf fell over"), std::string::npos) << crashes;
}

TEST_F(ApplicationTest, AStillScreenIsNotDrawnAgain) {
    App::Application app(Options(false));
    EXPECT_TRUE(app.Frame(0.02f)) << "the first frame loads the scene and draws it";
    // Past the splash and the cover, the home screen stands still once its snow, clouds and shining button are
    // put away.
    for (int i = 0; i < 600 && app.runtime().scenes().active().name() != "Home"; ++i) app.Frame(0.02f);
    for (int i = 0; i < 5; ++i) app.Frame(0.02f);  // everything has started
    Engine::Scene& home = app.runtime().scenes().active();
    for (const char* moving : {"Snow", "Sky", "PlayButton"}) {
        ASSERT_NE(home.Find(moving), nullptr) << moving;
        home.Find(moving)->SetActive(false);
    }
    // 150 steps of 0.02 s give the screen three seconds to settle before two steps in a row must
    // draw nothing.
    for (int i = 0; i < 150; ++i) app.Frame(0.02f);
    EXPECT_FALSE(app.Frame(0.02f));
    EXPECT_FALSE(app.Frame(0.02f));
    Engine::Object* bear = app.runtime().scenes().active().Find("Bear");
    ASSERT_NE(bear, nullptr);
    bear->transform().SetLocalPosition(glm::vec2(-6, -2.4f));
    EXPECT_TRUE(app.Frame(0.02f)) << "a moved object draws";
    // One change is worth one redraw: the step after it is still again.
    EXPECT_FALSE(app.Frame(0.02f));
    app.Resize({800, 600});
    EXPECT_TRUE(app.Frame(0.02f)) << "a new size draws";
    EXPECT_TRUE(app.Draw(true)) << "a forced draw draws";
}

TEST_F(ApplicationTest, WhatADestroyedObjectAloneHeldGoesInTheNextFrame) {
    App::Application app(Options(false));
    // Gives the start at most 600 steps of 0.02 s, 12 seconds, to reach the home screen. The bound
    // turns a start that hangs into a failed lookup below instead of an endless loop.
    for (int i = 0; i < 600 && app.runtime().scenes().active().name() != "Home"; ++i) app.Frame(0.02f);
    Engine::Object* store = app.runtime().scenes().active().Find("Store");
    ASSERT_NE(store, nullptr);
    auto* renderer = store->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Weak pointers watch the sprite and its page without keeping either alive; a shared pointer
    // here would defeat the test.
    std::weak_ptr<Engine::Sprite> sprite = renderer->sprite;
    std::weak_ptr<Engine::Texture> page = renderer->sprite->texture.shared();
    ASSERT_FALSE(page.expired());
    app.Frame(0.02f);
    EXPECT_FALSE(sprite.expired()) << "still drawn";
    // From here on `store` and `renderer` may dangle, so only the weak pointers are used.
    Engine::Object::Destroy(store);
    app.Frame(0.02f);
    app.Frame(0.02f);
    EXPECT_TRUE(sprite.expired()) << "the shop front's picture, which only the store drew";
    // Its page stays a while among the last used, within their allowance; the window goods keep it besides.
    EXPECT_FALSE(page.expired());
}

TEST_F(ApplicationTest, APageNothingDrawsForAWhileGoesAndComesBackWhenDrawn) {
    App::Application app(Options(false));
    for (int i = 0; i < 600 && app.runtime().scenes().active().name() != "Home"; ++i) app.Frame(0.02f);
    app.Frame(0.02f);
    Engine::Object* backdrop = app.runtime().scenes().active().Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    // Held strongly on purpose: the sprite has to survive while its page is dropped, so that it
    // can bring the page back.
    const std::shared_ptr<Engine::Sprite> sprite = backdrop->GetComponent<Engine::SpriteRenderer>()->sprite;
    std::weak_ptr<Engine::Texture> page = sprite->texture.shared();
    ASSERT_FALSE(page.expired());
    const glm::ivec2 size = sprite->texture->size();
    // Hidden for a few seconds, the sprite still held: only the backdrop shows this page.
    backdrop->SetActive(false);
    for (int i = 0; i < 100; ++i) app.Frame(0.02f);
    EXPECT_FALSE(page.expired()) << "two seconds unseen";
    // 100 steps and then 250 make 2 and 7 seconds. The two checks bracket the time a page is kept
    // without fixing it exactly.
    for (int i = 0; i < 250; ++i) app.Frame(0.02f);
    EXPECT_TRUE(page.expired()) << "seven seconds unseen";
    EXPECT_FALSE(sprite->texture.ready());
    backdrop->SetActive(true);
    // This single step must both reload the page and draw with it, since the texture is checked
    // right after, down to its size.
    EXPECT_TRUE(app.Frame(0.02f)) << "it draws again";
    ASSERT_TRUE(sprite->texture.ready());
    EXPECT_EQ(sprite->texture->size(), size);
}

TEST_F(ApplicationTest, TheFrameRateIsTheLowerOfTargetAndDisplay) {
    App::Application app(Options());
    int display = app.FrameRate();
    EXPECT_GT(display, 0);
    app.runtime().targetFrameRate = 300;
    EXPECT_EQ(app.FrameRate(), display);
    app.runtime().targetFrameRate = 30;
    // The minimum covers a slow display too: at 60 the answer is 30, at 24 it stays 24.
    EXPECT_EQ(app.FrameRate(), std::min(30, display));
}

}  // namespace
