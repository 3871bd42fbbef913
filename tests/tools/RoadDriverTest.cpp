#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "Driver.h"
#include "PlayFixture.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"

namespace {

using json = nlohmann::json;

/// The whole app in the driver, on the baked content, with a data folder of its own.
class RoadDriver : public ::testing::Test, protected PlayFixture {
protected:
    using PlayFixture::Run;  // not the test's own
    RoadDriver() : driver(std::make_unique<Driver::Driver>(Options(7))) {}
    json Do(const std::string& command) {
        json answer = Run(*driver, command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump().substr(0, 400);
        return answer;
    }
    /// Presses the named object where the tree puts it on screen.
    void Press(const std::string& name) {
        json tree = Do("tree");
        for (auto& o : tree["objects"])
            if (o["name"] == name && o["rect"].is_array()) {
                auto r = o["rect"];
                float x = r[0].get<float>() + r[2].get<float>() / 2, y = r[1].get<float>() + r[3].get<float>() / 2;
                Do("down " + std::to_string(x) + " " + std::to_string(y));
                Do("up");
                return;
            }
        ADD_FAILURE() << "no " << name << " on screen";
    }

    std::unique_ptr<Driver::Driver> driver;
};

TEST_F(RoadDriver, ListsOpensAndPlaysTheMenusSequencesAndGoesBackHomeByTheButtons) {
    json list = Do("list");
    bool quickShop = false;
    for (auto& s : list["sequences"]) {
        if (s["name"] == "Sequence_QuickShop") {
            quickShop = true;
            EXPECT_EQ(s["games"], json({"QuickList_Thought", "Checkout_Quick", "CardPayment", "SortByKind"}));
        }
        // A sequence whose games are still to be built (it plays the fixture games) is not in the menus.
        for (const char* fixture : {"Fixture_Stars", "Fixture_Basket"})
            EXPECT_EQ(std::count(s["games"].begin(), s["games"].end(), fixture), 0) << s["name"];
    }
    EXPECT_TRUE(quickShop);
    std::set<std::string> names;
    for (auto& s : list["sequences"]) {
        EXPECT_TRUE(names.insert(s["name"].get<std::string>()).second) << s["name"];  // each under a name of its own
        EXPECT_FALSE(s["games"].empty()) << s["name"];
    }

    json opened = Do("open Sequence_QuickShop");
    EXPECT_EQ(opened["scene"], "Game");
    EXPECT_EQ(opened["game"], "QuickList_Thought");
    EXPECT_EQ(opened["blocked"], false);
    EXPECT_EQ(Do("play")["game"], "Checkout_Quick");
    EXPECT_EQ(Do("play")["game"], "CardPayment");
    EXPECT_EQ(Do("play")["game"], "SortByKind");
    json over = Do("play");
    EXPECT_TRUE(over["game"].is_null());

    // From the end of one sequence to a sequence behind another category screen.
    json popping = Do("open Sequence_Popping");
    EXPECT_EQ(popping["game"], "PopBubbles");

    for (const char* scene : {"SubSelection", "Selection", "Home"}) {
        Press("BackButton");
        json a = Do("step 3");
        EXPECT_EQ(a["scene"], scene);
        EXPECT_EQ(a["blocked"], false);
    }
    json wrong = json::parse(driver->Execute("open Sequence_Nowhere"));
    EXPECT_FALSE(wrong["ok"].get<bool>());
}

TEST_F(RoadDriver, PlayFallsBackToTappingAndARegisteredStrategyTakesOver) {
    int moves = 0;
    // The thought bubble has no strategy of its own: the generic tapping wins it, here through a registered one.
    Driver::PlayStrategies::Register("QuickList_Thought",
                                     [&](VexoBase::Core::Scripts::MiniGame& game, const Driver::Pointer& player) {
                                         ++moves;
                                         return Driver::PlayStrategies::Generic()(game, player);
                                     });
    Do("open Sequence_QuickShop");
    EXPECT_EQ(Do("play")["game"], "Checkout_Quick");
    EXPECT_GT(moves, 0);
    const int bubbleMoves = moves;
    Do("play");
    Do("play");
    Do("play");
    EXPECT_EQ(moves, bubbleMoves);  // the checkout, the card payment and the kind sort play by their own strategies
    json none = json::parse(driver->Execute("play"));
    EXPECT_FALSE(none["ok"].get<bool>());
}

}  // namespace
