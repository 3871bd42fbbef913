#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "VexoBase/RoadFixture.h"

namespace {

using AddressedAssetsTest = Fixtures::RoadTest;

TEST_F(AddressedAssetsTest, TheFacadesCacheLoadsByPartOfTheAddressAndEndsItsScanAtAMissingLabel) {
    Launch();
    // The fixtures have sounds but no sprites: the scan stores "Audios" and ends at "Sprites".
    EXPECT_NE(
        std::find(errors.begin(), errors.end(), "The asset cache found no locations for Sprites; its scan ends here"),
        errors.end());
    auto one = facade().LoadAsset<Engine::AudioClip>("Click");
    ASSERT_NE(one, nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Plugin Manager: Loading asset: Assets/sounds/Click.ogg"),
              lines.end());
    EXPECT_FALSE(one->done);
    Frames(1);
    ASSERT_TRUE(one->done);
    EXPECT_EQ(one->assets.at(0)->address, "Assets/sounds/Click.ogg");

    // Every location that each name is part of, in order: "Click" once, then all three for "sounds".
    auto many = facade().LoadAssets<Engine::AudioClip>({"Click", "sounds"});
    Frames(1);
    ASSERT_TRUE(many && many->done);
    EXPECT_EQ(many->assets.size(), 4u);

    struct Case {
        std::function<bool()> load;
        const char* logged;
    };
    for (const Case& c : std::vector<Case>{{[&] { return facade().LoadAsset<Engine::Template>("GameA") == nullptr; },
                                            "Plugin Manager: No label found: Template"},
                                           {[&] { return facade().LoadAsset<Engine::AudioClip>("Nothing") == nullptr; },
                                            "Plugin Manager: No asset found: Nothing"}}) {
        EXPECT_TRUE(c.load()) << c.logged;
        EXPECT_EQ(lines.back(), c.logged);  // written at the information level, as the framework's errors are
    }
}

}  // namespace
