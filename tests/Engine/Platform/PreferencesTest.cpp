/*
 * Checks that preferences keep their values and types on disk, and that a damaged file or an
 * unwritable folder costs one warning and no crash. Each test works in its own temporary folder
 * and mostly opens a second Preferences on the same path to see what really reached the disk.
 * Capture collects the warnings that the failure tests count.
 */
#include "Engine/Platform/Preferences.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/TempFolder.h"

namespace Engine {
namespace {

using Testing::TempFolder;

struct Capture {
    Capture() {
        Log::SetEcho(false);
        // The listener holds this object's address, so the destructor must remove it. The text is
        // copied because a string_view does not own its characters.
        id = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    ~Capture() { Log::RemoveListener(id); }
    std::vector<std::string> warnings;
    int id;
};

TEST(Preferences, ValuesKeepTheirTypesAcrossASave) {
    TempFolder temp;
    {
        Preferences prefs(temp / "prefs.json");
        EXPECT_FALSE(prefs.HasKey("music"));
        EXPECT_EQ(prefs.GetInt("music", 1), 1);
        prefs.SetInt("music", 0);
        prefs.SetFloat("AveragePlayTimeInSeconds", 75);
        prefs.SetString("UserType", "Free User");
        prefs.SetInt("gone", 3);
        // Set and deleted before the save, so the key must not turn up in the file.
        prefs.DeleteKey("gone");
        EXPECT_TRUE(prefs.Save());
    }
    Preferences prefs(temp / "prefs.json");
    EXPECT_TRUE(prefs.HasKey("music"));
    EXPECT_EQ(prefs.GetInt("music", 1), 0);
    EXPECT_EQ(prefs.GetFloat("AveragePlayTimeInSeconds"), 75.0f);
    EXPECT_EQ(prefs.GetInt("AveragePlayTimeInSeconds", -1), -1);  // a real is no integer
    EXPECT_EQ(prefs.GetFloat("music", -1), 0.0f);                 // an integer reads as a real
    EXPECT_EQ(prefs.GetString("UserType"), "Free User");
    // A number is not turned into text: the type differs, so the default comes back.
    EXPECT_EQ(prefs.GetString("music", "none"), "none");
    EXPECT_FALSE(prefs.HasKey("gone"));

    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(Preferences(temp / "prefs.json").HasKey("music"));
}

TEST(Preferences, DamagedFileIsSetAsideAndDefaultsApply) {
    // Cut-off JSON, an array instead of an object, a value of an unsupported type, and raw bytes.
    // The explicit length 3 keeps the zero byte in the last string.
    for (const std::string& damage :
         std::vector<std::string>{"{\"music\": 0, ", "[1, 2]", "{\"music\": [0]}", std::string("\xff\xfe\0", 3)}) {
        TempFolder temp;
        ASSERT_TRUE(Files::WriteFileAtomically(temp / "prefs.json", damage));
        // Must exist before the Preferences, whose constructor reads the file and logs the
        // warning.
        Capture log;
        Preferences prefs(temp / "prefs.json");
        EXPECT_FALSE(prefs.HasKey("music")) << damage;
        ASSERT_EQ(log.warnings.size(), 1u) << damage;
        EXPECT_NE(log.warnings[0].find("prefs.json"), std::string::npos);
        EXPECT_EQ(Files::ReadFile(temp / "prefs.json.damaged"), damage);
        EXPECT_FALSE(std::filesystem::exists(temp / "prefs.json"));
        prefs.SetInt("music", 1);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(temp / "prefs.json").GetInt("music"), 1);
    }
}

TEST(Preferences, UnwritableFolderIsLoggedOnceAndPlayGoesOn) {
    TempFolder temp;
    // A regular file stands where a folder is needed, so writing below it fails whatever rights
    // the user has.
    ASSERT_TRUE(Files::WriteFileAtomically(temp / "file", "x"));
    Capture log;
    Preferences prefs(temp / "file" / "prefs.json");
    for (int i = 0; i < 3; ++i) {
        prefs.SetInt("RateUsCount", i);
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(prefs.GetInt("RateUsCount"), i);
    }
    // Three failed saves give one warning in all, while the values in memory go on changing.
    EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
}  // namespace Engine
