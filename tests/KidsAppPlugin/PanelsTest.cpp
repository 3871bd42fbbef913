/*
 * Launches the app's root and drives its settings panel and pop-ups through CommonCanvasHandler
 * and the facade. Run lets the slides play, and their stages are read from the panel's height, the
 * background's alpha, the active flags and the touch block. Opened links, played sounds and log
 * lines are taken from recorders, which shows what a click or a facade call led to.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Text.h"
#include "Engine/UI/UIImage.h"
#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/TestingPluginHandler.h"
#include "VexoBase/RoadFixture.h"

using KidsAppPlugin::CommonCanvasHandler;
using KidsAppPlugin::PanelVisibility;

namespace {

class Panels : public Fixtures::RoadTest {
protected:
    Panels() { Launch(); }
    Engine::Object& Panel(const std::string& name) { return *Find("PluginManager/Canvas/" + name); }
    float Y(const std::string& name) { return Panel(name).GetComponent<Engine::RectTransform>()->anchoredPosition.y; }
    glm::vec4 Dim() { return Panel("Background").GetComponent<Engine::UIImage>()->color; }
    std::string TextOf(const std::string& path) {
        return Find("PluginManager/Canvas/" + path)->GetComponent<Engine::Text>()->text;
    }
    // The callback is called directly, so neither the touch block nor a hidden button would stop
    // it; the tests check those states separately.
    void Click(const std::string& button) {
        Find("PluginManager/Canvas/PopUp/" + button)->GetComponent<Engine::Button>()->onClick();
    }
};

TEST_F(Panels, ShowSlidesDownOverADimmingBackgroundAndHideSlidesAway) {
    CommonCanvasHandler& canvas = *CommonCanvasHandler::Instance();
    EXPECT_FLOAT_EQ(Y("Settings"), -1500);  // parked at first activation
    EXPECT_FALSE(Panel("Background").activeSelf());

    canvas.SetVisibility(PanelVisibility::Show, Panel("Settings"));
    EXPECT_TRUE(Blocked());
    // Set at once, before a frame runs: the panel jumps from -1500 to 1500, slides to 0 and later
    // leaves to -1500, so it keeps moving one way.
    EXPECT_FLOAT_EQ(Y("Settings"), 1500);
    EXPECT_FLOAT_EQ(Dim().a, 0);
    Run(0.25f);
    EXPECT_TRUE(Blocked());
    Run(0.3f);
    EXPECT_FLOAT_EQ(Y("Settings"), 0);
    EXPECT_NEAR(Dim().a, 0.75f, 1e-5);
    EXPECT_FALSE(Blocked());

    // Shown already: nothing happens, and the touch block stays as it was.
    facade().BlockTouch(true);
    canvas.SetVisibility(PanelVisibility::Show, Panel("Settings"));
    // A slide lifts the block when it ends, so a block still standing after 0.6 s shows that the
    // second Show began none.
    Run(0.6f);
    EXPECT_TRUE(Blocked());
    facade().BlockTouch(false);

    canvas.SetVisibility(PanelVisibility::Hide, Panel("Settings"));
    EXPECT_TRUE(Blocked());
    Run(0.6f);
    EXPECT_FLOAT_EQ(Y("Settings"), -1500);
    EXPECT_FLOAT_EQ(Dim().a, 0);
    EXPECT_FALSE(Panel("Settings").activeSelf());
    EXPECT_FALSE(Panel("Background").activeSelf());
    EXPECT_FALSE(Blocked());

    // Hidden already: nothing at all.
    canvas.SetVisibility(PanelVisibility::Hide, Panel("Settings"));
    EXPECT_FALSE(Blocked());
}

TEST_F(Panels, PopUpsShowTheirButtonsAndRunOnlyTheCurrentCallback) {
    int positive = 0, negative = 0, single = 0;
    facade().ShowPopUpWithDoubleButton(
        "Title", "Message", "Yes", [&] { ++positive; }, "No", [&] { ++negative; });
    Run(0.6f);
    EXPECT_EQ(TextOf("PopUp/Title"), "Title");
    EXPECT_EQ(TextOf("PopUp/Positive/Label"), "Yes");
    EXPECT_EQ(TextOf("PopUp/Negative/Label"), "No");
    EXPECT_TRUE(Panel("PopUp/Positive").activeSelf());
    EXPECT_TRUE(Panel("PopUp/Negative").activeSelf());

    // Shown again in place: the content changes without the animation.
    facade().ShowPopUpWithSingleButton("One", "Only", "OK", [&] { ++single; });
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(Panel("PopUp/Positive").activeSelf());
    EXPECT_FALSE(Panel("PopUp/Negative").activeSelf());
    // The hidden button's label is cleared too, so the earlier No does not linger.
    EXPECT_EQ(TextOf("PopUp/Negative/Label"), "");
    // Positive serves as the single button now. The Yes callback it had was replaced, so the
    // earlier counter must stay at 0.
    Click("Positive");
    EXPECT_EQ(single, 1);
    EXPECT_EQ(positive, 0);
    Run(0.6f);
    EXPECT_FALSE(Panel("PopUp").activeSelf());

    // This form shows no button to click, so it has to stay until HidePopUpDialog is called.
    facade().ShowPopUpWithNoButton("Wait", "A moment");
    Run(1);
    EXPECT_TRUE(Panel("PopUp").activeSelf());
    EXPECT_FALSE(Panel("PopUp/Positive").activeSelf());
    EXPECT_FALSE(Panel("PopUp/Negative").activeSelf());
    facade().HidePopUpDialog();
    Run(0.6f);
    EXPECT_FALSE(Panel("PopUp").activeSelf());
}

TEST_F(Panels, TheStockPopUpsAndTheTestScreenGoThroughTheFacade) {
    facade().ShowNoInternetPopUp();
    Run(0.6f);
    EXPECT_EQ(TextOf("PopUp/Title"), "Error");
    EXPECT_EQ(TextOf("PopUp/Message"), "No internet connection. Please try again.");
    EXPECT_EQ(TextOf("PopUp/Positive/Label"), "OK");
    EXPECT_FALSE(Panel("PopUp/Negative").activeSelf());
    Click("Positive");
    Run(0.6f);
    EXPECT_FALSE(Panel("PopUp").activeSelf());

    Engine::Object* screen = Engine::Object::Create("Testing");
    auto* testing = screen->AddComponent<TestingPluginHandler>();
    testing->ShowPopUpWithDoubleButton();
    Run(0.6f);
    EXPECT_EQ(TextOf("PopUp/Title"), "Two buttons");
    Click("Negative");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Testing: negative clicked"), lines.end());
    Run(0.6f);
    testing->ShowSettings();
    Run(0.6f);
    EXPECT_FLOAT_EQ(Y("Settings"), 0);
    testing->ShowParentalGate();  // the gate is not part of this root: nothing to show, nothing opened
    EXPECT_TRUE(links.TakeOpened().empty());
}

TEST_F(Panels, TheLegalLinksGoThroughTheGateUnlessToldNotAndTheStorePageNamesTheApp) {
    facade().OpenRateUsInStore();
    EXPECT_EQ(links.TakeOpened(), std::vector<std::string>{"market://details?id=org.example.supermarket"});
    // Taking the names empties the recorder, so the one clip counted below belongs to
    // OpenTermsOfService.
    audio->TakePlayedClipNames();
    facade().OpenTermsOfService(false, true);
    EXPECT_EQ(audio->TakePlayedClipNames().size(), 1u);
    EXPECT_EQ(links.TakeOpened(), std::vector<std::string>{"https://www.example.org/terms_of_service.php"});
    // The first argument asks for the gate and the second for the click sound: with true and false
    // there is neither a sound nor, yet, a link.
    facade().OpenPrivacyPolicy(true, false);
    EXPECT_TRUE(audio->TakePlayedClipNames().empty());
    EXPECT_TRUE(links.TakeOpened().empty());  // until a grown-up passes the gate
}

}  // namespace
