/*
 * Checks how settings are read from a whole defaults file and an optional file that replaces some
 * of its keys. The shipped settings serve as the defaults, so a change to them can fail these
 * tests. Bad input must throw a SettingsError whose one-line message names the file and, where
 * there is one, the line.
 */
#include "Engine/Platform/Settings.h"

#include <gtest/gtest.h>

#include "Engine/Platform/Files.h"
#include "Engine/Platform/TempFolder.h"

namespace Engine {
namespace {

using Testing::TempFolder;

const std::filesystem::path kShipped =
    std::filesystem::path(SUPERMARKET_FIXTURES_DIR) / ".." / ".." / "content" / "settings.json";

TEST(Settings, ShippedDefaultsAreOffAndOverridesReplaceSomeKeys) {
    Settings shipped = Settings::Load(kShipped);
    EXPECT_EQ(shipped.ads, AdsMode::Off);
    EXPECT_TRUE(shipped.moreAppsHost.empty());
    EXPECT_NE(shipped.siteUrl.find("example.org"), std::string::npos);
    EXPECT_NE(shipped.supportAddress.find("@example.org"), std::string::npos);

    TempFolder temp;
    // Names three keys only; those it leaves out must keep their shipped values, as the last two
    // checks show.
    ASSERT_TRUE(Files::WriteFileAtomically(
        temp / "mine.json",
        R"({"ads": "sample", "moreAppsHost": "http://127.0.0.1:8080", "siteUrl": "https://a.test/"})"));
    Settings settings = Settings::Load(kShipped, temp / "mine.json");
    EXPECT_EQ(settings.ads, AdsMode::Sample);
    EXPECT_EQ(settings.moreAppsHost, "http://127.0.0.1:8080");
    EXPECT_EQ(settings.siteUrl, "https://a.test");
    EXPECT_EQ(settings.appIdentifier, shipped.appIdentifier);
    EXPECT_EQ(settings.rewardedAdUnitId, shipped.rewardedAdUnitId);
}

TEST(Settings, BadFilesNameFileAndLine) {
    TempFolder temp;
    struct Case {
        std::string text;
        std::string message;  // what the error must end with
    };
    const Case cases[] = {
        {"{\n  \"ads\": \"on\"\n}", "mine.json:2: \"ads\" must be \"off\" or \"sample\""},
        {"{\n\n  \"adz\": \"off\"\n}", "mine.json:3: unknown setting \"adz\""},
        {"{\n  \"siteUrl\": \"javascript:alert(1)\"\n}", "mine.json:2: \"siteUrl\" is not an http or https address"},
        {"{\n  \"supportAddress\": 7\n}", "mine.json:2: \"supportAddress\" must be a text"},
        {"{\n  \"ads\": \"off\",\n  \"siteUrl\" \"x\"\n}", "mine.json:3: not valid JSON"},
        {"[]", "mine.json: the settings must be one JSON object"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Files::WriteFileAtomically(temp / "mine.json", c.text));
        try {
            Settings::Load(kShipped, temp / "mine.json");
            // Reached only when Load accepts the bad text. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SettingsError& error) {
            std::string what = error.what();
            EXPECT_TRUE(what.ends_with(c.message)) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos);
        }
    }
    EXPECT_THROW(Settings::Load(temp / "missing.json"), SettingsError);
    // The same text would do as the second file, where missing keys fall back to the defaults.
    ASSERT_TRUE(Files::WriteFileAtomically(temp / "partial.json", R"({"ads": "off"})"));
    EXPECT_THROW(Settings::Load(temp / "partial.json"), SettingsError);  // defaults must be whole
}

}  // namespace
}  // namespace Engine
