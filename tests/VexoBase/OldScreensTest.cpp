/*
 * Runs the older selection screens, which build their buttons at run time from JSON texts, and
 * checks what a click stores and where it leads. Each screen test registers its own scene,
 * launches the framework, loads the scene by number and waits some frames for the buttons to
 * appear. It then calls a button's onClick directly and reads the static scene preferences, which
 * carry the choice to the next scene. The last test takes a single button from its template to
 * check how listeners are replaced.
 */
#include <gtest/gtest.h>

#include "VexoBase/MainApp/OldSelectionSceneHandler.h"
#include "VexoBase/MainApp/OldSubSelectionSceneHandler.h"
#include "VexoBase/MainApp/SelectionButtonHandler.h"
#include "VexoBase/RoadFixture.h"

using VexoBase::MainApp::SelectionScenePreference;
using VexoBase::MainApp::SubSelectionScenePreference;

namespace {

class OldScreens : public Fixtures::RoadTest {
protected:
    // Missing parts are returned as text and not as a crash, so a failed comparison shows whether
    // the parent or a child's label was absent. Titles come in child order, which lets the tests
    // use child(1) for the second title.
    std::vector<std::string> Titles(const std::string& parent) {
        std::vector<std::string> titles;
        Engine::Object* buttons = Find(parent);
        if (!buttons) return {"no " + parent};
        for (auto& child : buttons->children()) {
            auto* text = child->GetComponentInChildren<Engine::Text>(true);
            titles.push_back(text ? text->text : "no text");
        }
        return titles;
    }
    void Click(const std::string& path) { Find(path)->GetComponent<Engine::Button>()->onClick(); }
};

TEST_F(OldScreens, TheSelectionScreenMakesAButtonPerCategoryFromItsJson) {
    // Registered before Launch, which gives a camera-only scene to the numbers that have none yet.
    RegisterScene(2, "Selection", R"(
objects:
  - {name: Main Camera, tag: MainCamera, components: {Camera: {}}}
  - {name: Buttons, components: {RectTransform: {}}}
  - name: Selection
    components:
      OldSelectionSceneHandler: {_selectionSceneJson: Categories, selectionButtonPrefab: OldButton, selectionButtonsParentTransform: Buttons}
)");
    Launch();
    runtime.scenes().Load(2);
    Frames(2);
    ASSERT_EQ(Titles("Buttons"), (std::vector<std::string>{"SubScreen", "Other"}))
        << ::testing::PrintToString(errors) << SceneName();
    // The choice must be stored during the click itself: the preferences are read before another
    // frame runs, and the scene changes only later.
    Find("Buttons")->child(1)->GetComponent<Engine::Button>()->onClick();
    EXPECT_EQ(SelectionScenePreference::Category().categoryJsonName, "Other.json");
    EXPECT_EQ(SelectionScenePreference::Category().categoryName, "Other");
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "SubSelection"; }, 3));
}

TEST_F(OldScreens, TheSubSelectionScreenLoadsItsJsonAndEachButtonOpensItsGame) {
    RegisterScene(3, "SubSelection", R"(
objects:
  - {name: Main Camera, tag: MainCamera, components: {Camera: {}}}
  - {name: Buttons, components: {RectTransform: {}}}
  - name: SubSelection
    components:
      OldSubSelectionSceneHandler: {selectionButtonPrefab: OldButton, selectionButtonsParentTransform: Buttons}
)");
    Launch();
    runtime.scenes().Load(3);
    Frames(1);
    EXPECT_EQ(Find("Buttons")->childCount(), 0u);  // the text comes on a later frame, the buttons a frame after it
    Frames(4);
    EXPECT_EQ(Titles("Buttons"), (std::vector<std::string>{"One", "Two"}));
    Find("Buttons")->child(1)->GetComponent<Engine::Button>()->onClick();
    // The index counts from 0, so the second button stores 1. It is checked at once, before the
    // switch to the game has run.
    EXPECT_EQ(SubSelectionScenePreference::GameIndex, 1);
    EXPECT_EQ(SubSelectionScenePreference::Game().gamePrefabName, "SeqTwo");
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(RunUntil([&] { return SceneName() == "Game"; }, 3));
}

TEST_F(OldScreens, AButtonsActionReplacesEveryEarlierListener) {
    Launch();
    // The button is made straight from its template without a parent, so no selection screen has
    // to be loaded.
    Engine::Object* made = Engine::Loader::Instantiate(*catalogue.LoadNow<Engine::Template>("OldButton")->data, nullptr,
                                                       Engine::Loader::DefaultEnvironment());
    auto* button = made->GetComponent<VexoBase::MainApp::SelectionButtonHandler>();
    int first = 0, second = 0;
    button->SetAction([&] { ++first; });
    button->SetAction([&] { ++second; });
    made->GetComponent<Engine::Button>()->onClick();
    // If SetAction added listeners instead of replacing them, the single click would have raised
    // both counters to 1.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    button->SetTitle("Title");
    EXPECT_EQ(made->GetComponentInChildren<Engine::Text>()->text, "Title");
}

}  // namespace
