#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Driver.h"
#include "Engine/Platform/TempFolder.h"
#include "PlayFixture.h"

namespace {

using json = nlohmann::json;

/// A data folder that cannot be written: the app says so once at the start, reaches the home screen and plays a
/// colouring page (whose picture it cannot keep) to the end without a crash.
class UnwritableDataTest : public ::testing::TestWithParam<const char*> {
protected:
    /// The data folder of the case: beneath a plain file, or a folder without write permission.
    std::filesystem::path Folder() {
        if (std::string(GetParam()) == "BeneathAFile") {
            std::ofstream(data / "file") << "not a folder";
            return data / "file" / "data";
        }
        std::filesystem::path folder = data / "read-only";
        std::filesystem::create_directories(folder);
        ::chmod(folder.c_str(), 0555);
        return folder;
    }

    Engine::Testing::TempFolder data;
};

TEST_P(UnwritableDataTest, TheAppSaysSoAndPlaysOn) {
    if (std::string(GetParam()) == "ReadOnly" && ::geteuid() == 0) GTEST_SKIP() << "the superuser writes anywhere";
    const App::Options options = PlayOptions(Folder(), 3);
    Driver::Driver driver(options);
    std::vector<json> lines;
    auto run = [&](const std::string& command) {
        json answer = json::parse(driver.Execute(command));
        for (const json& line : answer["log"]) lines.push_back(line);
        return answer;
    };
    json answer = run("step 0");
    for (int i = 0; i < 40 && answer["scene"] != "Home"; ++i) answer = run("step 0.5");
    EXPECT_EQ(answer["scene"], "Home");
    bool said = false;
    for (const json& line : lines)
        said |= line["level"] == "warning" &&
                line["text"].get<std::string>().find(options.dataDir) != std::string::npos &&
                line["text"].get<std::string>().find("nothing will be saved") != std::string::npos;
    EXPECT_TRUE(said) << "a warning names the data folder";

    answer = run("open Sequence_PaintBear");
    ASSERT_TRUE(answer["ok"]) << answer["error"];
    answer = run("play");
    ASSERT_TRUE(answer["ok"]) << answer["error"];
    EXPECT_TRUE(answer["game"].is_null()) << "the page was played to the end";
    run("pause");
    run("resume");
    answer = run("quit");
    EXPECT_TRUE(answer["ok"]);
    std::error_code ignored;
    std::filesystem::permissions(data / "read-only", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableDataTest, ::testing::Values("BeneathAFile", "ReadOnly"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
