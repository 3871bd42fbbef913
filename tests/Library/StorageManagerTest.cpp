/*
 * Checks the static file store against the real file system, inside a temporary folder. The
 * fixture installs its own Files in the global services, and StorageManager works through it in a
 * Storage folder below the data folder. Tests write, read and delete by relative name, then look
 * at the disk directly.
 */
#include "Library/Extensions/StorageManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/TempFolder.h"
#include "Engine/Services/Services.h"

namespace {

using Library::Extensions::StorageError;
using Library::Extensions::StorageManager;
namespace fs = std::filesystem;

class Storage : public ::testing::Test {
protected:
    Storage() : files(folder / "data", folder / "content") {
        Engine::Log::SetEcho(false);
        Engine::Services::Install({.files = &files});
    }
    // Runs before the members are destroyed, so the services drop their pointer to files while it
    // is still valid.
    ~Storage() override { Engine::Services::Install({}); }

    fs::path Store() const { return files.DataFolder() / "Storage"; }

    // Declared before files, which is built from it and must be destroyed first.
    Engine::Testing::TempFolder folder;
    Engine::Files files;
};

TEST_F(Storage, WritesIntoSubFoldersAndReadsBack) {
    StorageManager::Write("MoreApps/list.json", "[1]");
    EXPECT_TRUE(fs::is_regular_file(Store() / "MoreApps" / "list.json"));
    EXPECT_EQ(StorageManager::ReadNow("MoreApps/list.json", "none"), "[1]");
    // The second argument is the answer for a file that is absent.
    EXPECT_EQ(StorageManager::ReadNow("MoreApps/absent.json", "none"), "none");
    EXPECT_TRUE(StorageManager::IsFileExist("MoreApps/list.json"));
    EXPECT_EQ(StorageManager::GetFullPath("MoreApps/list.json"), (Store() / "MoreApps" / "list.json").string());
    EXPECT_EQ(StorageManager::GetFullPath("MoreApps/absent.json"), std::nullopt);
    // Replaced whole, with no temporary left beside it.
    StorageManager::Write("MoreApps/list.json", "[2]");
    EXPECT_EQ(StorageManager::ReadNow("MoreApps/list.json", "none"), "[2]");
    EXPECT_EQ(Engine::Files::ListFolder(Store() / "MoreApps"), std::vector<std::string>{"list.json"});
}

TEST_F(Storage, RefusesNamesThatLeaveTheStore) {
    // The rule is stricter than staying inside: "./x" would not leave the store and is refused
    // too.
    const char* names[] = {"",          "/tmp/evil",   "../evil", "MoreApps/../../evil", "MoreApps/..", "MoreApps/.",
                           "MoreApps/", "a\\..\\evil", "./x"};
    for (const char* name : names) {
        EXPECT_THROW(StorageManager::Write(name, "x"), StorageError) << name;
        EXPECT_FALSE(StorageManager::IsSafeName(name)) << name;
    }
    // From the Storage folder, "../evil" would land here, directly in the data folder.
    EXPECT_FALSE(fs::exists(files.DataFolder() / "evil"));
    EXPECT_FALSE(fs::exists(folder / "evil"));
    // Reading a refused name does not throw as writing does; it gives the default.
    EXPECT_EQ(StorageManager::ReadNow("../preferences.json", "default"), "default");
}

TEST_F(Storage, EraseLeavesSubFoldersAndDeleteSaysWhetherAFileWent) {
    StorageManager::Write("top.txt", "a");
    StorageManager::Write("MoreApps/icon.png", "b");
    StorageManager::EraseEverything();
    EXPECT_FALSE(fs::exists(Store() / "top.txt"));
    EXPECT_TRUE(fs::exists(Store() / "MoreApps" / "icon.png"));
    EXPECT_TRUE(StorageManager::Delete("MoreApps/icon.png"));
    // The file went with the first call, so the same name now answers false.
    EXPECT_FALSE(StorageManager::Delete("MoreApps/icon.png"));
    EXPECT_FALSE(StorageManager::Delete("nowhere.txt"));
}

}  // namespace
