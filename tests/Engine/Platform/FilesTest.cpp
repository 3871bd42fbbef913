/*
 * Checks where the data folder lies, that a write replaces a file whole or not at all, and that
 * failures come back as results and log messages instead of exceptions. Each test works in its own
 * TempFolder. The environment and the injected write fault reach beyond one test, so they are put
 * back after use.
 */
#include "Engine/Platform/Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/FilesInternal.h"
#include "Engine/Platform/TempFolder.h"

namespace Engine {
namespace {

using Testing::TempFolder;

TEST(Files, DataFolderFollowsTheEnvironmentAndIsMade) {
    TempFolder temp;
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // A copy, since the pointer from getenv may stop being valid once setenv changes the variable.
    std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", (temp / "xdg").c_str(), 1);
    EXPECT_EQ(Files::DefaultDataFolder(), temp / "xdg" / "supermarket");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::DefaultDataFolder(),
              std::filesystem::path(std::getenv("HOME")) / ".local" / "share" / "supermarket");
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);

    Files files(temp / "given" / "data", temp / "content");
    EXPECT_EQ(files.DataFolder(), temp / "given" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(files.DataFolder()));
    EXPECT_FALSE(std::filesystem::exists(temp / "content"));  // read-only: never made
}

TEST(Files, AtomicWriteLeavesTheOldOrTheNewFile) {
    Log::SetEcho(false);
    TempFolder temp;
    auto path = temp / "sub" / "store.json";
    ASSERT_TRUE(Files::WriteFileAtomically(path, "old"));
    EXPECT_EQ(Files::ReadFile(path), "old");

    // The fault stays set until it is cleared, and would break later writes. The check in between
    // is an EXPECT, which does not return early and so cannot skip the clearing.
    FilesTesting::SetWriteFault(FilesTesting::WriteFault::BeforeRename);
    std::string error;
    EXPECT_FALSE(Files::WriteFileAtomically(path, "new", &error));
    FilesTesting::SetWriteFault(FilesTesting::WriteFault::None);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_EQ(Files::ReadFile(path), "old");
    EXPECT_EQ(Files::ListFolder(temp / "sub"), std::vector<std::string>{"store.json"});  // no temporary left

    // The length is given because the text holds a zero byte, 3 + 1 + 5 = 9; without it the string
    // would end after "new".
    ASSERT_TRUE(Files::WriteFileAtomically(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(Files::ReadFile(path), std::string("new\0bytes", 9));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);
}

TEST(Files, FailuresAreReportedNotThrown) {
    Log::SetEcho(false);
    TempFolder temp;
    ASSERT_TRUE(Files::WriteFileAtomically(temp / "plain", "x"));
    std::vector<std::string> warnings;
    // The listener writes to a local vector, so it has to be removed before that vector goes out
    // of scope.
    int listener = Log::AddListener([&](LogLevel, std::string_view text) { warnings.emplace_back(text); });
    EXPECT_FALSE(Files::WriteFileAtomically(temp / "plain" / "inside", "x"));  // a file is no folder
    Files unmakeable(temp / "plain" / "data");
    Log::RemoveListener(listener);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(Files::ReadFile(temp / "missing"), std::nullopt);
    EXPECT_TRUE(Files::ListFolder(temp / "missing").empty());
    EXPECT_EQ(Files::ListFolder(temp.Path()), std::vector<std::string>{"plain"});
}

}  // namespace
}  // namespace Engine
