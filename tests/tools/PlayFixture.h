#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "Driver.h"
#include "Engine/Platform/TempFolder.h"

/// The options of a run of the baked content that keeps its data in `dataDir`.
inline App::Options PlayOptions(const std::filesystem::path& dataDir, int seed, glm::ivec2 size = App::Options().size) {
    App::Options options;
    options.contentDir = SUPERMARKET_CONTENT_DIR;
    options.dataDir = dataDir.string();
    options.seed = seed;
    options.size = size;
    return options;
}

/// Runs a driver command; every error that it logs fails the test.
inline nlohmann::json RunChecked(Driver::Driver& driver, const std::string& command) {
    nlohmann::json answer = nlohmann::json::parse(driver.Execute(command));
    for (const nlohmann::json& line : answer["log"])
        EXPECT_NE(line["level"], "error") << command << ": " << line["text"];
    return answer;
}

/// What the play tests share: a data folder of their own, the options of a run in it, and commands whose logged
/// errors fail the test.
class PlayFixture {
protected:
    App::Options Options(int seed, glm::ivec2 size = App::Options().size) const {
        return PlayOptions(data / "data", seed, size);
    }
    static nlohmann::json Run(Driver::Driver& driver, const std::string& command) {
        return RunChecked(driver, command);
    }

    Engine::Testing::TempFolder data;
};
