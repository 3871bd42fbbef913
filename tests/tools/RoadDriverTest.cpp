#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "Driver.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"

namespace {

using json = nlohmann::json;

/// The whole app in the driver, on the baked content, with a data folder of its own.
class RoadDriver : public ::testing::Test {
protected:
    RoadDriver() {
        folder = std::filesystem::temp_directory_path() / ("road-driver-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        App::Options options;
        options.contentDir = SUPERMARKET_CONTENT_DIR;
        options.dataDir = folder.string();
        options.seed = 7;
        driver = std::make_unique<Driver::Driver>(options);
    }
    ~RoadDriver() override {
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    json Do(const std::string& command) {
        json answer = json::parse(driver->Execute(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump().substr(0, 400);
        for (auto& line : answer["log"]) EXPECT_NE(line["level"], "error") << command << ": " << line["text"];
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

    std::filesystem::path folder;
    std::unique_ptr<Driver::Driver> driver;
};

TEST_F(RoadDriver, ListsOpensAndPlaysTheMenusSequencesAndGoesBackHomeByTheButtons) {
    json list = Do("list");
    bool produce = false;
    for (auto& s : list["sequences"])
        if (s["name"] == "Sequence_Produce") {
            produce = true;
            EXPECT_EQ(s["games"], json({"Fixture_Stars", "Fixture_Basket"}));
        }
    EXPECT_TRUE(produce);
    std::set<std::string> names;
    for (auto& s : list["sequences"]) {
        EXPECT_TRUE(names.insert(s["name"].get<std::string>()).second) << s["name"];  // each under a name of its own
        EXPECT_FALSE(s["games"].empty()) << s["name"];
    }

    json opened = Do("open Sequence_Produce");
    EXPECT_EQ(opened["scene"], "Game");
    EXPECT_EQ(opened["game"], "Fixture_Stars");
    EXPECT_EQ(opened["blocked"], false);
    EXPECT_EQ(Do("play")["game"], "Fixture_Basket");
    json over = Do("play");
    EXPECT_TRUE(over["game"].is_null());

    // From the end of one sequence to a sequence behind a category screen.
    json fishing = Do("open Sequence_Fishing");
    EXPECT_EQ(fishing["game"], "Fixture_Stars");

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
    Driver::PlayStrategies::Register("Fixture_Basket",
                                     [&](VexoBase::Core::Scripts::MiniGame& game, const Driver::Pointer& player) {
                                         ++moves;
                                         return Driver::PlayStrategies::Generic()(game, player);
                                     });
    Do("open Sequence_Produce");
    Do("play");
    EXPECT_EQ(moves, 0);
    Do("play");
    EXPECT_EQ(moves, 3);
    json none = json::parse(driver->Execute("play"));
    EXPECT_FALSE(none["ok"].get<bool>());
}

}  // namespace
