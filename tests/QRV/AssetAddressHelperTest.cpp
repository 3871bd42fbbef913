/*
 * Tests a loader that finds assets by a part of their address, against a small catalogue written
 * to a temporary folder. Init starts a scan of the locations by label; its answers, like those of
 * later loads, are delivered by a hook in the frame's Answers phase, so nothing arrives until
 * frames run. Loads asked for before the scan has ended are refused. The loader is reached through
 * statics, while the catalogue and folder belong to the fixture, so each test ends with a Reset.
 */
#include "QRV/AssetAddressHelper/AssetAddressHelper.h"

#include <filesystem>
#include <fstream>

#include "Engine/Scene/Fixtures.h"

using namespace QRV::AssetAddressHelper;

namespace {

class AssetLoading : public Fixtures::RuntimeTest {
protected:
    AssetLoading() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("catalogue-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Write("a.txt", "ten");
        Write("b.txt", "one");
        // The order matters: Game10 stands before Game1, and the file texts "ten" and "one" tell
        // which of them was loaded.
        Write("catalogue.json", R"({"version": 1, "locations": [
            {"address": "Assets/text/Game10.json", "type": "TextAsset", "labels": ["Json"], "file": "a.txt"},
            {"address": "Assets/text/Game1.json", "type": "TextAsset", "labels": ["Json"], "file": "b.txt"},
            {"address": "Assets/templates/Game1.prefab", "type": "Template", "labels": ["GamePrefabs"], "file": "x"}]})");
        catalogue.Open(folder.string());
        // Without this hook no answer would be delivered and the scan would never end.
        runtime.AddHook(Engine::Runtime::Phase::Answers, [this] { catalogue.DeliverAnswers(); });
        runtime.scenes().Register(0, "Empty", [](Engine::Scene&) {});
    }
    ~AssetLoading() override {
        // Done while the catalogue still exists, as members are destroyed after this body.
        AssetAddressHelper::Reset();
        std::filesystem::remove_all(folder);
    }
    // The scan answers one label a frame.
    void FinishScan() {
        // Bounded, so a scan that never ends fails the test instead of hanging it.
        for (int i = 0; i < 10 && AssetAddressHelper::WaitForInit().keepWaiting(); ++i) Frames(1);
        // An ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_FALSE(AssetAddressHelper::WaitForInit().keepWaiting());
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    std::filesystem::path folder;
    Engine::Catalogue catalogue;
};

TEST_F(AssetLoading, RefusesUntilTheScanEndsThenTakesTheFirstLocationContainingTheName) {
    AssetAddressHelper::Init(AssetAddressHelper::DefaultLabels());
    AssetAddressHelper& loader = AssetAddressHelper::Instance();
    int early = 0;
    EXPECT_EQ(loader.LoadAsset<Engine::TextAsset>(
                  "Game1", [&](auto) { ++early; }, false),
              nullptr);
    EXPECT_NE(errors.back().find("not initialised"), std::string::npos);
    FinishScan();
    // "Audios" and the others have no locations here.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "No resource locations found for Audios"), errors.end());

    std::string text;
    auto wait = loader.LoadAsset<Engine::TextAsset>(
        "Game1", [&](auto asset) { text = asset->text; }, false);
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->keepWaiting());
    Frames(1);
    EXPECT_EQ(text, "ten");  // Game10 comes first and contains Game1
    EXPECT_FALSE(wait->keepWaiting());
    // The refused request was not queued: its callback stays silent after the scan as well.
    EXPECT_EQ(early, 0);
}

TEST_F(AssetLoading, NamesThatMatchNothingOfTheTypeAreErrorsAndNeverAnswer) {
    AssetAddressHelper::Init(AssetAddressHelper::DefaultLabels());
    FinishScan();
    auto& loader = AssetAddressHelper::Instance();
    int calls = 0;
    // "prefab" does occur in an address, Game1.prefab, but that location is a Template, so the
    // type rules it out.
    EXPECT_EQ(loader.LoadAsset<Engine::TextAsset>(
                  "prefab", [&](auto) { ++calls; }, false),
              nullptr);
    EXPECT_EQ(errors.back(), "No asset found matching: prefab");
    Frames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(AssetLoading, ReleasesAtTheNextSceneUnloadUnlessKept) {
    AssetAddressHelper::Init(AssetAddressHelper::DefaultLabels());
    FinishScan();
    auto& loader = AssetAddressHelper::Instance();
    loader.LoadAsset<Engine::TextAsset>("Game10", nullptr, false);
    // The full ending is needed to reach this one, since "Game10.json" does not contain
    // "Game1.json". The last argument keeps the asset past the scene change.
    loader.LoadAsset<Engine::TextAsset>("Game1.json", nullptr, true);
    Frames(1);
    EXPECT_EQ(catalogue.loadedCount(), 2u);
    runtime.scenes().Load(0);
    Frames(1);
    EXPECT_EQ(catalogue.loadedCount(), 1u);
}

TEST_F(AssetLoading, TheCatalogueDropsOnlyUnusedAssetsOfTheTypesNamed) {
    auto held = catalogue.LoadNow<Engine::TextAsset>("Game10");
    // The result is dropped at once, which leaves the catalogue as the only holder.
    catalogue.LoadNow<Engine::TextAsset>("Game1.json");
    ASSERT_NE(held, nullptr);
    // An unused TextAsset exists, but its type is not named, so nothing goes.
    EXPECT_EQ(catalogue.ReleaseUnused({"Sprite"}), 0u);
    EXPECT_EQ(catalogue.ReleaseUnused({"TextAsset"}), 1u);  // Game1 was held by the catalogue alone
    EXPECT_EQ(catalogue.loadedCount(), 1u);
    EXPECT_EQ(catalogue.LoadNow<Engine::TextAsset>("Game10"), held) << "what is held stays loaded";
    held.reset();
    EXPECT_EQ(catalogue.ReleaseUnused({"TextAsset"}), 1u);
    EXPECT_EQ(catalogue.loadedCount(), 0u);
}

Engine::Routine WaitForScan(bool* resumed) {
    // A local of the coroutine, so it lives in the coroutine's frame for as long as the wait
    // lasts.
    Engine::Until scanned(AssetAddressHelper::WaitForInit().Done());
    co_await scanned;
    *resumed = true;
}

TEST_F(AssetLoading, ARoutineWaitingForTheScanResumesOnTheFrameAfterIt) {
    AssetAddressHelper::Init(AssetAddressHelper::DefaultLabels());
    bool resumed = false;
    Engine::Object::Create("o")->AddComponent<Fixtures::Recorder>()->StartRoutine(WaitForScan(&resumed));
    FinishScan();  // it ends in a frame's answers, before that frame's routines run
    EXPECT_TRUE(resumed);
}

TEST_F(AssetLoading, ALoaderReplacedWhileItsScanAndLoadsAreAnsweredIgnoresTheirAnswers) {
    AssetAddressHelper::Init(AssetAddressHelper::DefaultLabels());
    FinishScan();
    int answers = 0;
    // No frame runs between this request and the next Init, so its answer is still outstanding
    // when the loader is replaced.
    ASSERT_NE(AssetAddressHelper::Instance().LoadAsset<Engine::TextAsset>(
                  "Game1", [&](auto) { ++answers; }, false),
              nullptr);
    AssetAddressHelper::Init(AssetAddressHelper::DefaultLabels());  // the old scan's and load's answers are due
    AssetAddressHelper::Init(AssetAddressHelper::DefaultLabels());
    FinishScan();
    EXPECT_EQ(answers, 1);  // the caller still hears of its load
    EXPECT_NE(AssetAddressHelper::Instance().LocationsOf("TextAsset"), nullptr);
    // The catalogue has two text locations; more would mean that answers to a replaced scan were
    // added to the new loader.
    EXPECT_EQ(AssetAddressHelper::Instance().LocationsOf("TextAsset")->size(), 2u);
}

}  // namespace
