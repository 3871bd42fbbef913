/*
 * Builds a complete, isolated app runtime for the screen tests and steps it frame by frame. The
 * constructor writes a catalogue into a temporary folder, connects the template and asset loaders
 * to it, installs the services and adds the hooks that do per-frame work. A test then registers
 * its scenes, calls Launch once, and moves time on with Run or RunUntil; loads and service answers
 * are delivered only while frames run. Much of the app's state is static, so the destructor puts
 * it back for the next test.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Services/ScriptedAdService.h"
#include "Engine/Services/ScriptedAnalyticsService.h"
#include "Engine/Services/Services.h"
#include "Engine/UI/RectTransform.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsInitializer.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "KidsAppPlugin/PluginManager.h"
#include "KidsAppPlugin/SceneTransitionEventHandler.h"
#include "QRV/AssetAddressHelper/AssetAddressHelper.h"
#include "VexoBase/MainApp/ScenePreferences.h"
#include "VexoBase/MainApp/SelectionSceneHandler.h"

namespace Fixtures {

/// A runtime with the app's components, a catalogue of the road's fixtures (tests/VexoBase/fixtures/road) (templates,
/// two JSON texts and three sounds), scripted ad and analytics services, preferences in a temporary folder, and the
/// app's scene numbers: scene 0 holds the framework's root from the fixture `Root`; the others are given by each test
/// before `Launch`, or are a camera alone.
class RoadTest : public RuntimeTest {
protected:
    // Times in seconds are turned into steps of this length, so 0.5 s is 30 frames whatever the
    // real speed of the machine.
    static constexpr float kFrame = 1.0f / 60;

    RoadTest() {
        App::RegisterComponents();
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Anything left under the same name is removed before use.
        folder = std::filesystem::temp_directory_path() / ("road-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The catalogue file must be on disk before Open reads the folder.
        WriteCatalogue();
        catalogue.Open(folder.string());
        Engine::RegisterAudioLoaders(catalogue);
        auto& env = Engine::Loader::DefaultEnvironment();
        // Both loader functions capture this fixture and look in its catalogue, so they hold only
        // while it lives. An unknown name gives a null pointer.
        env.findTemplate = [this](const std::string& name) -> std::shared_ptr<const Engine::Node> {
            auto t = catalogue.LoadNow<Engine::Template>(name);
            return t ? t->data : nullptr;
        };
        env.loadAsset = [this](const std::string& type, const std::string& name) -> std::shared_ptr<Engine::Asset> {
            // The location is looked up by type as well as name, and LoadNow is called only when
            // one was found, since the pointer is dereferenced.
            const Engine::Location* l = catalogue.Find(type, name);
            return l ? catalogue.LoadNow(*l) : nullptr;
        };
        audio = Engine::AudioDevice::OpenLoopback();
        // Only a raw pointer is handed over and the fixture stays the owner. The same holds for
        // the preferences below, so the destructor must clear both before the members go away.
        Engine::AudioDevice::SetCurrent(audio.get());
        preferences = std::make_unique<Engine::Preferences>(folder / "preferences.json");
        Engine::Preferences::SetCurrent(preferences.get());
        // The services are passed by address, so the settings filled in on the next lines are seen
        // through the installed pointer too.
        Engine::Services::Install({.ads = &ads, .analytics = &analytics, .links = &links, .settings = &settings});
        settings.siteUrl = "https://www.example.org";
        settings.appIdentifier = "org.example.supermarket";

        Engine::Screen::SetSize({1920, 1080});
        Engine::Input::Get().Reset();
        runtime.AddHook(Engine::Runtime::Phase::Input, [] { Engine::Input::Get().Update(); });
        // Finished loads and the scripted ad and analytics answers arrive here, once per frame. A
        // test that waits for an answer must therefore run frames; a plain loop would never see
        // it.
        runtime.AddHook(Engine::Runtime::Phase::Answers, [this] {
            catalogue.DeliverAnswers();
            ads.Poll();
            analytics.Poll();
        });
        runtime.AddHook(Engine::Runtime::Phase::Animators, [] { Engine::Animator::AdvanceAll(); });
        // Rectangles are laid out in the draw phase, so UI positions are up to date only after a
        // frame has run.
        runtime.AddHook(Engine::Runtime::Phase::Draw, [] { Engine::RectTransform::LayoutAll(); });
        // The text is only stored now; the scene is built when Launch loads number 0, by which
        // time the loaders set above can resolve `fixtures/Root`.
        RegisterScene(0, "Splash", R"(
objects:
  - {name: Main Camera, tag: MainCamera, components: {Camera: {}}}
  - {use: fixtures/Root}
  - {name: AssetAddressInit, components: {AssetAddressInitHandler: {}}}
)");
    }

    // Static state outlives the fixture object, so a queue, flag, scroll position or chosen game
    // left behind would leak into the next test. The services, preferences and audio device are
    // cleared as well, because they point at members that are destroyed right after this body.
    ~RoadTest() override {
        QRV::AssetAddressHelper::AssetAddressHelper::Reset();
        Engine::Services::Install({});
        Engine::Preferences::SetCurrent(nullptr);
        KidsAppPlugin::PlatformServices::SetNetworkReachable(true);
        KidsAppPlugin::SceneTransitionEventHandler::ResetFlag();
        KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler::ClearQueue();
        KidsAppPlugin::Modules::AnalyticsService::AnalyticsInitializer::ResetState();
        VexoBase::MainApp::SubSelectionScenePreference::Reset();
        MainApp::Scripts::SelectionScene::SelectionSceneHandler::SetScrollPosition(0);
        Engine::AudioDevice::SetCurrent(nullptr);
        Engine::Screen::SetSize({1280, 720});
        Engine::Input::Get().Reset();
        std::filesystem::remove_all(folder);
    }

    /// Registers a scene made from YAML text (replacing the camera-only default of that number).
    void RegisterScene(int index, const std::string& name, const std::string& yaml) {
        sceneData[index] = yaml;
        // The builder holds its own copies of the text and name and parses them at each load, so a
        // scene can be left and entered again in a fresh state.
        runtime.scenes().Register(index, name, [yaml, name](Engine::Scene& scene) {
            Engine::Loader::BuildScene(Engine::ParseYaml(yaml, name + ".yaml"), scene,
                                       Engine::Loader::DefaultEnvironment());
        });
    }

    /// Loads scene 0 and runs until the framework and the catalogue scan are ready.
    void Launch() {
        for (auto [index, name] : std::vector<std::pair<int, std::string>>{
                 {1, "Home"}, {2, "Selection"}, {3, "SubSelection"}, {4, "Game"}, {6, "MoreApps"}})
            if (!sceneData.count(index))
                RegisterScene(index, name, "objects: [{name: Main Camera, tag: MainCamera, components: {Camera: {}}}]");
        runtime.scenes().Load(0);
        Frames(2);  // made, then first active: the scan has started
        RunUntil([] { return !QRV::AssetAddressHelper::AssetAddressHelper::WaitForInit().keepWaiting(); }, 2);
        // A failed ASSERT leaves only this function and not the calling test, which would carry
        // on.
        ASSERT_NE(PluginManager::Instance(), nullptr);
    }

    /// Runs frames of 1/60 s for `seconds` of game time.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. 0.15 s is 9 frames, but the float quotient may
        // fall just below 9 and would be cut to 8.
        int frames = int(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
    }
    /// Runs frames until `done` holds, at most `limit` seconds; answers whether it came.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // test after the loop catches a condition met by the very last frame.
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            runtime.Frame(kFrame);
        }
        return done();
    }

    float Now() const { return runtime.time(); }
    PluginManager& facade() { return *PluginManager::Instance(); }
    bool Blocked() { return facade().IsTouchEnabled(); }
    std::string SceneName() { return runtime.scenes().active().name(); }
    Engine::Object* Find(const std::string& path) {
        // The active scene comes first, so its object hides a persistent one with the same path.
        // The result is null when neither scene has it.
        if (auto* o = runtime.scenes().active().Find(path)) return o;
        return runtime.scenes().persistent().Find(path);
    }
    /// The names of the events sent to the analytics service since the last call.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> names;
        for (auto& e : analytics.events) names.push_back(e.name);
        // The full events move to `taken`, replacing the previous batch, so their parameters can
        // still be read after the names are returned. The service is left with an empty list.
        taken = std::exchange(analytics.events, {});
        return names;
    }

    std::vector<Engine::Testing::ScriptedAnalyticsService::Event> taken;  // by the last TakeEvents
    Engine::Catalogue catalogue;
    Engine::Settings settings;
    Engine::Links links{Engine::Links::Mode::RecordOnly};
    // Held by pointer because it can be created only once the constructor has made the folder.
    std::unique_ptr<Engine::Preferences> preferences;
    Engine::Testing::ScriptedAdService ads;
    Engine::Testing::ScriptedAnalyticsService analytics;
    std::unique_ptr<Engine::AudioDevice> audio;
    std::filesystem::path folder;

private:
    // Collects the files and their descriptions in one folder. The JSON is joined by hand without
    // escaping, so names must not contain quotes or backslashes.
    void WriteCatalogue() {
        namespace fs = std::filesystem;
        std::string fixtures = ROAD_FIXTURES_DIR;
        std::string content = SUPERMARKET_CONTENT_DIR;
        std::string locations;
        auto add = [&](const std::string& address, const std::string& type, const std::string& label,
                       const fs::path& from) {
            // Only the bare file name is recorded because the copy lies beside the catalogue. Two
            // sources with the same file name would overwrite each other.
            std::string file = from.filename().string();
            fs::copy_file(from, folder / file, fs::copy_options::overwrite_existing);
            locations += std::string(locations.empty() ? "" : ",\n") + R"({"address": ")" + address +
                         R"(", "type": ")" + type + R"(", "labels": [")" + label + R"("], "file": ")" + file + "\"}";
        };
        // Root.yaml becomes the template "Assets/templates/fixtures/Root.prefab", and a JSON file
        // keeps its stem under "Assets/text/". Other extensions are skipped.
        for (auto& entry : fs::directory_iterator(fixtures)) {
            std::string stem = entry.path().stem().string();
            if (entry.path().extension() == ".yaml")
                add("Assets/templates/fixtures/" + stem + ".prefab", "Template", "GamePrefabs", entry.path());
            else if (entry.path().extension() == ".json")
                add("Assets/text/" + stem + ".json", "TextAsset", "Json", entry.path());
        }
        for (auto [name, source] : std::vector<std::pair<std::string, std::string>>{
                 {"Click", "effects/ButtonClick"}, {"Other", "effects/Pick"}, {"Tune", "music/MenuMusic"}}) {
            fs::copy_file(content + "/sounds/" + source + ".ogg", folder / (name + ".ogg"),
                          fs::copy_options::overwrite_existing);
            // Each sound starts with a comma, which relies on the loop above having added at least
            // one entry; otherwise the list would begin with a comma.
            locations += ",\n{\"address\": \"Assets/sounds/" + name +
                         ".ogg\", \"type\": \"AudioClip\", \"labels\": [\"Audios\"], \"file\": \"" + name + ".ogg\"}";
        }
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the constructor opens it.
        std::ofstream(folder / "catalogue.json") << "{\"version\": 1, \"locations\": [\n" << locations << "\n]}\n";
    }

    std::map<int, std::string> sceneData;
};

}  // namespace Fixtures
