#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "Driver.h"
#include "Engine/Platform/TempFolder.h"

/// What the play tests share: a data folder of their own, the options of a run of the baked content in it, and
/// commands whose logged errors fail the test.
class PlayFixture {
protected:
    App::Options Options(int seed, glm::ivec2 size = App::Options().size) const {
        App::Options options;
        options.contentDir = SUPERMARKET_CONTENT_DIR;
        options.dataDir = (data / "data").string();
        options.seed = seed;
        options.size = size;
        return options;
    }
    static nlohmann::json Run(Driver::Driver& driver, const std::string& command) {
        nlohmann::json answer = nlohmann::json::parse(driver.Execute(command));
        for (const nlohmann::json& line : answer["log"])
            EXPECT_NE(line["level"], "error") << command << ": " << line["text"];
        return answer;
    }

    Engine::Testing::TempFolder data;
};
