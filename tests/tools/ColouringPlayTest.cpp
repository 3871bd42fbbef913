/*
 * Plays the colouring pages through the driver and checks what they leave on disk. One test
 * finishes six pages with the play command; the other paints by taps, leaves by the back button
 * and opens the page again in a second driver. Saved pictures lie in the fixture's data folder,
 * which outlives a driver, and this is what lets the two runs be compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Driver.h"
#include "Engine/Graphics/Image.h"
#include "PlayFixture.h"

namespace {

using json = nlohmann::json;

class ColouringPlayTest : public ::testing::Test, protected PlayFixture {
protected:
    using PlayFixture::Run;  // not the test's own
    // The result points into the given tree and is valid only as long as that tree is. It is null
    // when no object has the name, so callers check it or rely on the object being there.
    static const json* Named(const json& tree, const std::string& name) {
        for (const json& o : tree["objects"])
            if (o["name"] == name) return &o;
        return nullptr;
    }
    static void Tap(Driver::Driver& driver, const json& object) {
        const json& r = object["rect"];
        const float x = r[0].get<float>() + r[2].get<float>() / 2, y = r[1].get<float>() + r[3].get<float>() / 2;
        Run(driver, "down " + std::to_string(x) + " " + std::to_string(y));
        Run(driver, "up");
    }
    std::filesystem::path SaveFile(const std::string& picture) const {
        return data / "data" / "SaveFiles" / picture / (picture + ".png");
    }
};

TEST_F(ColouringPlayTest, PlayFinishesEveryPageOfTheMenu) {
    struct Page {
        const char* sequence;
        const char* game;
    };
    // Each page gets a new driver with the same seed, so no page depends on the state another left
    // in the running app. A null game after play means that the page was finished.
    for (Page page : {Page{"Sequence_PaintBear", "ColourBear"}, Page{"Sequence_PaintShop", "ColourShop"},
                      Page{"Sequence_PaintFish", "ColourFish"}, Page{"Sequence_CountCupcake", "NumberCupcake"},
                      Page{"Sequence_CountCar", "NumberCar"}, Page{"Sequence_CountBasket", "NumberBasket"}}) {
        SCOPED_TRACE(page.sequence);
        Driver::Driver driver(Options(3));
        json opened = Run(driver, std::string("open ") + page.sequence);
        ASSERT_TRUE(opened["ok"]) << opened["error"];
        EXPECT_EQ(opened["game"], page.game);
        json played = Run(driver, "play");
        ASSERT_TRUE(played["ok"]) << played["error"];
        EXPECT_TRUE(played["game"].is_null());
    }
    // Done saves a free page on the multi-region engine.
    EXPECT_TRUE(std::filesystem::exists(SaveFile("bear")));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("shop")));
}

TEST_F(ColouringPlayTest, APageLeftByBackIsSavedAndComesBackWithTheSamePixels) {
    {
        Driver::Driver driver(Options(3));
        ASSERT_TRUE(Run(driver, "open Sequence_PaintShop")["ok"]);
        json tree = Run(driver, "tree");
        // The three rects come from one tree read before the first tap, so this works only while
        // the taps leave those objects where they are.
        for (const char* name : {"Bucket", "Berry", "Part_3"}) {
            const json* o = Named(tree, name);
            ASSERT_TRUE(o) << name;
            Tap(driver, *o);
        }
        Run(driver, "step 1.5");
        Tap(driver, *Named(Run(driver, "tree"), "BackButton"));
        Run(driver, "step 2");
    }
    ASSERT_TRUE(std::filesystem::exists(SaveFile("shop")));
    // Loaded into memory before the second driver starts, because that run leaves the same page
    // and may write to the same file.
    const Engine::Image first = Engine::Image::Load(SaveFile("shop").string());
    {
        // Another seed than the first run, so the restored picture cannot depend on it.
        Driver::Driver driver(Options(11));
        json opened = Run(driver, "open Sequence_PaintShop");
        ASSERT_TRUE(opened["ok"]);
        bool found = false;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix; the path that follows is left open.
        for (const json& line : opened["log"])
            found = found || line["text"].get<std::string>().rfind("Save file found at", 0) == 0;
        EXPECT_TRUE(found);
        Tap(driver, *Named(Run(driver, "tree"), "BackButton"));
        Run(driver, "step 2");
    }
    const Engine::Image second = Engine::Image::Load(SaveFile("shop").string());
    // The loop reads both images at the first one's coordinates, so differing sizes must stop the
    // test here.
    ASSERT_EQ(first.width(), second.width());
    ASSERT_EQ(first.height(), second.height());
    int berry = 0, differ = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            differ += first.At(x, y) != second.At(x, y) ? 1 : 0;
            // Two unpainted pages would also be equal. Counting the pixels of the tapped colour
            // shows that there was paint to keep.
            berry += first.At(x, y) == glm::u8vec4(0x9B, 0x6B, 0xDF, 255) ? 1 : 0;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(berry, 1000);  // the tapped area holds its colour
}

}  // namespace
