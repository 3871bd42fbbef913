#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "App/Application.h"
#include "App/TestOptions.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/TempFolder.h"
#include "Engine/Scene/Data.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

/// The baked content as the app reads it; every error logged meanwhile is kept.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        Engine::Log::SetEcho(false);
        listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~ContentTest() override { Engine::Log::RemoveListener(listener); }
    App::Options Options() const { return TestOptions(data); }
    static std::vector<const Engine::Location*> OfType(App::Application& app, const std::string& type) {
        std::vector<const Engine::Location*> found;
        for (const Engine::Location& location : app.catalogue().locations())
            if (location.type == type) found.push_back(&location);
        return found;
    }

    Engine::Testing::TempFolder data;
    std::vector<std::string> errors;
    int listener = 0;
};

/// The text of every scene and template of the content, by file.
std::map<std::filesystem::path, std::string> DataFiles() {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SUPERMARKET_CONTENT_DIR))
        if (entry.path().extension() == ".yaml")
            files[entry.path()] = Engine::Files::ReadFile(entry.path()).value_or(std::string());
    return files;
}

// Every template is built beneath an inactive holder, so that the whole tree and its references are made and
// checked but none of its behaviour starts. A template that names what only its user has (a parent's
// component, a child that variants add) is a part: another data file must name it, to use it or to make it.
// Anything else unknown (a template, component, field or asset) fails it.
TEST_F(ContentTest, EveryTemplateBuildsWithEveryNameItUsesFoundOrIsAPartOfAnother) {
    App::Application app(Options());
    const std::map<std::filesystem::path, std::string> files = DataFiles();
    auto isUsed = [&](const Engine::Location& location) {
        const std::filesystem::path own = std::filesystem::path(SUPERMARKET_CONTENT_DIR) / location.file;
        const std::regex name("\\b" + own.stem().string() + "\\b");
        return std::any_of(files.begin(), files.end(),
                           [&](const auto& file) { return file.first != own && std::regex_search(file.second, name); });
    };
    int parts = 0;
    std::vector<const Engine::Location*> templates = OfType(app, "Template");
    ASSERT_GT(templates.size(), 100u);
    for (const Engine::Location* location : templates) {
        SCOPED_TRACE(location->file);
        auto stored = std::dynamic_pointer_cast<Engine::Template>(app.catalogue().LoadNow(*location));
        ASSERT_TRUE(stored && stored->data);
        Engine::Object* holder = Engine::Object::Create("Holder");
        holder->SetActive(false);
        try {
            EXPECT_NE(Engine::Loader::Instantiate(*stored->data, holder, Engine::Loader::DefaultEnvironment()),
                      nullptr);
        } catch (const std::exception& error) {
            const std::string what = error.what();
            const bool wantsItsUser = what.find(": nothing at \"") != std::string::npos ||
                                      what.find(": \"Holder\" has no ") != std::string::npos;
            EXPECT_TRUE(wantsItsUser && isUsed(*location)) << what;
            ++parts;
        }
        Engine::Object::DestroyImmediate(holder);
    }
    EXPECT_LT(parts, int(templates.size()) / 4) << "most templates stand alone";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentTest, EverySceneLoadsAndRunsAFewFramesWithoutAnError) {
    App::Application app(Options());
    std::vector<const Engine::Location*> scenes = OfType(app, "Scene");
    ASSERT_GE(scenes.size(), 6u);
    for (const Engine::Location* location : scenes) {
        const std::string name = std::filesystem::path(location->file).stem().string();
        SCOPED_TRACE(name);
        app.runtime().scenes().Load(name);
        for (int i = 0; i < 30; ++i) app.Frame(kFrame);
        EXPECT_EQ(app.runtime().scenes().active().name(), name);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
