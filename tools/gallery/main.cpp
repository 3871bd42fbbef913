// `make gallery`: a screenshot of every scene, and of every game of every sequence that the menus reach (soon after
// it begins), at 4:3, 16:9 and 21:9, through the driver, into one folder.
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Driver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"

namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};
constexpr Shape kShapes[] = {{"4x3", {1440, 1080}}, {"16x9", {1920, 1080}}, {"21x9", {2520, 1080}}};
constexpr float kSettleSeconds = 1.0f;      // for the scene's opening motion to end
constexpr float kSplashSeconds = 4.0f;      // for the splash to hand over, so that it switches no scene under a shot
constexpr float kGameSettleSeconds = 3.5f;  // for a game's cover to lift and its pieces to come in

bool Shot(Driver::Driver& driver, const std::filesystem::path& file) {
    std::string answer = driver.Execute("shot " + file.string());
    if (answer.find("\"ok\":true") == std::string::npos) {
        std::fprintf(stderr, "supermarket-gallery: %s\n", answer.c_str());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

// One shape's pictures. Each shape runs in a process of its own, as the app does: one app to a process.
int ShootShape(const Shape& shape, const std::string& content, const std::filesystem::path& data,
               const std::string& out) {
    int shots = 0;

    App::Options options;
    options.size = shape.size;
    options.seed = 1;
    options.contentDir = content;
    options.dataDir = data.string();
    {
        Driver::Driver driver(options);  // one runtime at a time: it goes before the games' run
        driver.Step(kSplashSeconds);
        // The screen that the splash hands over to is shot first, as a child first sees it: loaded again after the
        // others, it was found showing the category screen instead.
        const std::string first = driver.app().runtime().scenes().active().name();
        if (!Shot(driver, std::filesystem::path(out) / (first + "-" + shape.name + ".png"))) return -1;
        ++shots;
        for (const std::string& scene : driver.app().sceneNames()) {
            if (scene == first) continue;
            driver.app().runtime().scenes().Load(scene);
            driver.Step(kSettleSeconds);
            if (!Shot(driver, std::filesystem::path(out) / (scene + "-" + shape.name + ".png"))) return -1;
            ++shots;
        }
    }
    // Each game as the child first sees it; `play` wins it and the next begins. A new run walks the menus
    // as a child would, from the splash on.
    Driver::Driver player(options);
    auto list = nlohmann::json::parse(player.Execute("list"));
    for (const auto& sequence : list["sequences"]) {
        auto answer = nlohmann::json::parse(player.Execute("open " + sequence["name"].get<std::string>()));
        while (answer["ok"].get<bool>() && answer["game"].is_string()) {
            std::string game = answer["game"];
            player.Step(kGameSettleSeconds);
            if (!Shot(player, std::filesystem::path(out) / (game + "-" + shape.name + ".png"))) return -1;
            ++shots;
            answer = nlohmann::json::parse(player.Execute("play"));
        }
        if (!answer["ok"].get<bool>())
            std::fprintf(stderr, "supermarket-gallery: %s: %s\n", sequence["name"].get<std::string>().c_str(),
                         answer["error"].get<std::string>().c_str());
    }
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Takes a screenshot of every scene at 4:3, 16:9 and 21:9", "supermarket-gallery");
    std::string out = "build/gallery";
    std::string content;
    cli.add_option("--out", out, "the folder for the pictures");
    cli.add_option("--content", content, "the baked content (default: beside the program)");
    CLI11_PARSE(cli, argc, argv);
    try {
        std::filesystem::create_directories(out);
        auto data = std::filesystem::temp_directory_path() / "supermarket-gallery";
        int shapes = 0;
        for (const Shape& shape : kShapes) {
            std::fflush(stdout);
            const pid_t child = ::fork();
            if (child < 0) throw std::runtime_error("cannot start a process for a shape");
            if (child == 0) {
                int taken = -1;
                try {
                    taken = ShootShape(shape, content, data, out);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "supermarket-gallery: %s\n", e.what());
                }
                std::fflush(stdout);
                std::_Exit(taken < 0 ? 1 : 0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
            ++shapes;
        }
        std::filesystem::remove_all(data);
        return shapes > 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "supermarket-gallery: %s\n", e.what());
        return 1;
    }
}
