/*
 * Walks through the app's screens as a player would, from home to selection, sub-selection and
 * game and back again. Each step clicks a button or calls a back handler, then runs frames until
 * the expected scene is active and the cover has gone. Along the way the tests check the static
 * preferences that pass the choice between scenes, and the analytics events each step sends. The
 * fixture has already launched the app and discarded its start-up events, so a test's event list
 * holds only its own actions. The last test checks the parsing of button names by itself.
 */
#include <gtest/gtest.h>

#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsInitializer.h"
#include "VexoBase/Core/GameSequenceHandler.h"
#include "VexoBase/MainApp/GameLoader.h"
#include "VexoBase/MainApp/HomeSceneHandler.h"
#include "VexoBase/MainApp/SubSelectionSceneHandler.h"
#include "VexoBase/RoadFixture.h"

using MainApp::Scripts::SelectionScene::SelectionSceneHandler;
using VexoBase::MainApp::SelectionScenePreference;
using VexoBase::MainApp::SubSelectionSceneHandler;
using VexoBase::MainApp::SubSelectionScenePreference;

namespace {

/// The four screens of the road, with the category screen and the sequences of the fixtures.
class Screens : public Fixtures::RoadTest {
protected:
    Screens() {
        RegisterScene(1, "Home", R"(
objects:
  - {name: Main Camera, tag: MainCamera, components: {Camera: {}}}
  - {name: Home, components: {HomeSceneHandler: {}}}
)");
        // At 1920 x 1080, matching the height gives a canvas scale of 1, so the 4000 wide content
        // leaves 4000 - 1920 = 2080 to scroll. Without that room a stored scroll position could
        // not be tested. The two tiles differ in IsSubSelection: one opens the sub-selection
        // screen, the other goes straight to a game.
        RegisterScene(2, "Selection", R"(
objects:
  - {name: Main Camera, tag: MainCamera, components: {Camera: {}}}
  - name: Canvas
    components: {Canvas: {}, CanvasScaler: {referenceResolution: [1920, 1080], matchWidthOrHeight: 1}}
    children:
      - name: Scroll
        components:
          RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          Image: {}
          ScrollRect: {content: ./Content, vertical: false}
        children:
          - name: Content
            components: {RectTransform: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], pivot: [0, 0.5], sizeDelta: [4000, 500]}}
            children:
              - {name: Category, components: {RectTransform: {}, Image: {}, Button: {}}}
              - {name: Direct, components: {RectTransform: {}, Image: {}, Button: {}}}
  - name: Selection
    components:
      SelectionSceneHandler:
        _scrollRect: Canvas/Scroll
        buttonDataList:
          - {ButtonReference: Canvas/Scroll/Content/Category, PrefabName: SubScreen, IsSubSelection: true}
          - {ButtonReference: Canvas/Scroll/Content/Direct, PrefabName: SeqOne.prefab, IsSubSelection: false}
)");
        RegisterScene(3, "SubSelection", R"(
objects:
  - {name: Main Camera, tag: MainCamera, components: {Camera: {}}}
  - {name: SubSelection, components: {SubSelectionSceneHandler: {}}}
)");
        RegisterScene(4, "Game", R"(
objects:
  - {name: Main Camera, tag: MainCamera, components: {Camera: {}}}
  - {name: Game, components: {GameLoader: {}}}
)");
        // The scenes above must be registered first, or Launch would fill their numbers with a
        // bare camera. The analytics object comes after it, since it is created in the running
        // app.
        Launch();
        ReadyAnalytics();
    }
    void ReadyAnalytics() {
        Engine::Object* services = Engine::Object::Create("Analytics");
        // The object has to survive the scene switches the tests make, or the analytics set-up
        // would vanish with the first screen.
        Engine::Object::DontDestroyOnLoad(services);
        services->AddComponent<KidsAppPlugin::Modules::AnalyticsService::AnalyticsInitializer>();
        Run(2.2f);
        // Discards whatever was sent during the 2.2 s of start-up, so the exact event lists
        // compared later are not disturbed.
        TakeEvents();
    }
    /// Goes to `scene` under the cover and lets the screen lift it.
    void Reach(GameScenes scene) {
        facade().SwitchSceneAndWait(scene, true, nullptr);
        // The scene becomes active before its cover is lifted, so both conditions are needed; a
        // click made in between would come too early.
        ASSERT_TRUE(RunUntil([&] { return int(scene) == runtime.scenes().active().buildIndex() && !Blocked(); }, 6));
    }
    void Click(const std::string& path) { Find(path)->GetComponent<Engine::Button>()->onClick(); }
    /// Clicks, then runs until the scene is `expected` and touch is free (or the screen is up).
    void ClickAndArrive(const std::string& path, const std::string& expected) {
        Click(path);
        // The message names the path and target, because many tests share this helper and the line
        // number alone would not tell which click failed.
        EXPECT_TRUE(RunUntil([&] { return SceneName() == expected && !Blocked(); }, 8)) << path << " to " << expected;
    }
    // Reads the last parameter of the last event in `taken`, so TakeEvents must be called first.
    // That parameter must hold a string, or std::get throws.
    std::string LastParameter() {
        if (taken.empty() || taken.back().parameters.empty()) return "none";
        return std::get<std::string>(taken.back().parameters.back().value);
    }
};

TEST_F(Screens, PlayCoversTheHomeScreenAndTheSelectionScreenLiftsTheCover) {
    // Home is loaded directly and not through a covered switch, so the cover checked below can
    // only come from the play button.
    runtime.scenes().Load(1);
    Frames(2);
    Find("Home")->GetComponent<VexoBase::MainApp::Scripts::HomeScene::HomeSceneHandler>()->OnPlayButtonClick();
    // No frame has run since the click, so the cover must go up within the handler itself.
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"play_button_clicked"});
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "Selection" && !Blocked(); }, 5));
}

TEST_F(Screens, ATileThatOpensASequenceStoresIndexMinusOneAndItsBackLeadsToSelection) {
    Reach(GameScenes::SelectionScene);
    ClickAndArrive("Canvas/Scroll/Content/Direct", "Game");
    // This tile skips the sub-selection screen, so there is no button index to store and -1 takes
    // its place. Back from the game then leads to Selection, whereas the next test's index 7 leads
    // back to SubSelection.
    EXPECT_EQ(SubSelectionScenePreference::GameIndex, -1);
    EXPECT_EQ(SelectionScenePreference::Category().categoryName, "SeqOne.prefab");
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"category_selected"});
    ASSERT_NE(VexoBase::Core::Scripts::GameSequenceHandler::Instance(), nullptr);
    // The category keeps the name exactly as given, "SeqOne.prefab", while the object made from it
    // is called "SeqOne".
    EXPECT_EQ(VexoBase::Core::Scripts::GameSequenceHandler::Instance()->object().name(), "SeqOne");

    // Back stops every mini-game sound, then restarts the menu music.
    audio->TakePlayedClipNames();
    VexoBase::MainApp::GameLoader::Instance()->OnBackButtonPressed();
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "Selection" && !Blocked(); }, 5));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"back_button"});
}

TEST_F(Screens, SubSelectionButtonsAreBoundByTheirNamesAndTheGamesBackLeadsToThem) {
    Reach(GameScenes::SelectionScene);
    ClickAndArrive("Canvas/Scroll/Content/Category", "SubSelection");
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"category_selected"});
    // A name with a bad index costs only that one button: the screen reports it in the log and the
    // others can still be used, as the next click shows.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "The sub-selection button \"SeqTwo~x\" has no whole-number index; it is left out"),
              lines.end());

    // The path needs the object's full name, spaces included. The stored game name is trimmed to
    // "SeqTwo", and the index is the 7 in the name, not the button's place on the screen.
    ClickAndArrive("SubScreen/SeqTwo ~ 7", "Game");
    EXPECT_EQ(SubSelectionScenePreference::Game().gamePrefabName, "SeqTwo");
    EXPECT_EQ(SubSelectionScenePreference::GameIndex, 7);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"sub_category_selected"});
    EXPECT_EQ(LastParameter(), "SeqTwo");

    VexoBase::MainApp::GameLoader::Instance()->OnBackButtonPressed();
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "SubSelection" && !Blocked(); }, 6));
    // A button without "~" takes the next count of the screen, from 0.
    ClickAndArrive("SubScreen/SeqOne", "Game");
    EXPECT_EQ(SubSelectionScenePreference::GameIndex, 0);
    EXPECT_EQ(SubSelectionScenePreference::Game().gamePrefabName, "SeqOne");
}

TEST_F(Screens, BackLeadsOneScreenUpAndResetsTheScrollThatATileKeeps) {
    Reach(GameScenes::SelectionScene);
    auto* scroll = Find("Canvas/Scroll")->GetComponent<Engine::ScrollRect>();
    // 0.6 is neither end of the range nor the starting value, so finding it again proves that it
    // was stored and restored.
    scroll->SetHorizontalNormalizedPosition(0.6f);
    ClickAndArrive("Canvas/Scroll/Content/Category", "SubSelection");
    EXPECT_NEAR(SelectionSceneHandler::ScrollPosition(), 0.6f, 1e-3);
    Find("SubSelection")->GetComponent<SubSelectionSceneHandler>()->OnBackButtonClicked();
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "Selection" && !Blocked(); }, 6));
    // The scroll view is looked up anew because the Selection scene has been rebuilt; the pointer
    // taken at the start belongs to the old one.
    EXPECT_NEAR(Find("Canvas/Scroll")->GetComponent<Engine::ScrollRect>()->horizontalNormalizedPosition(), 0.6f, 1e-3);
    Find("Selection")->GetComponent<SelectionSceneHandler>()->OnBackButtonClicked();
    // The stored position is already 0 before the scene changes, so the next visit from Home
    // begins at the start.
    EXPECT_FLOAT_EQ(SelectionSceneHandler::ScrollPosition(), 0);
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "Home" && !Blocked(); }, 6));
    // Events have piled up since the fixture was made: one for the tile and one for each back
    // step. The parameter read next belongs to the second back.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"category_selected", "back_button", "back_button"}));
    EXPECT_EQ(LastParameter(), "selection_screen");
}

TEST_F(Screens, ACategoryThatCannotBeShownLeadsBackToSelection) {
    // The name is set by hand because no tile leads to a screen that does not exist.
    SelectionScenePreference::Category().categoryName = "NoSuchScreen";
    facade().SwitchSceneAndWait(GameScenes::SubSelectionScene, true, nullptr);
    // The limit of 8 s covers two switches, into SubSelection and back out. Waiting for the cover
    // too shows that a failed load does not leave the player stuck behind it.
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "Selection" && !Blocked(); }, 8));
    EXPECT_NE(std::find(errors.begin(), errors.end(), "No asset found matching: NoSuchScreen"), errors.end());
}

TEST_F(Screens, ButtonNamesSplitIntoGameAndIndex) {
    struct Case {
        const char* name;
        bool ok;
        const char* game;
        int index;
        bool hasIndex;
    };
    // The name is cut at the first "~" and both parts are trimmed; anything after a second "~" is
    // ignored. The index must be a whole number in full, so "2x" is refused although it starts
    // with a digit. hasIndex tells only that a "~" was found, so it is true even for
    // "Sequence_A~".
    for (const Case& c : std::vector<Case>{{"Sequence_A", true, "Sequence_A", 0, false},
                                           {" Sequence_A ~ 2", true, "Sequence_A", 2, true},
                                           {"Sequence_A~12~ignored", true, "Sequence_A", 12, true},
                                           {"Sequence_A~", false, "Sequence_A", 0, true},
                                           {"Sequence_A~two", false, "Sequence_A", 0, true},
                                           {"Sequence_A~2x", false, "Sequence_A", 0, true}}) {
        std::string game;
        int index = 0;
        bool hasIndex = false;
        EXPECT_EQ(SubSelectionSceneHandler::ParseButtonName(c.name, game, index, hasIndex), c.ok) << c.name;
        // The game name is checked for refused names as well, since it is filled in before the
        // index is judged.
        EXPECT_EQ(game, c.game) << c.name;
        EXPECT_EQ(hasIndex, c.hasIndex) << c.name;
        // The index has a meaning only when parsing succeeded, so it is not compared for refused
        // names.
        if (c.ok) {
            EXPECT_EQ(index, c.index) << c.name;
        }
    }
}

}  // namespace
