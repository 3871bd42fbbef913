#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "Engine/Graphics/Image.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Preferences.h"
#include "TempFolder.h"

// A process killed at any moment of a save leaves the file whole: the version before or the one being written.

namespace {

constexpr int kKills = 40;
constexpr int kLongestLifeMicroseconds = 30000;
constexpr int kPictureSide = 192;

/// Forks a child that saves version after version (`save(v)` for v = 1, 2, ...) until it is killed at a random
/// moment; then `check` must find a whole version in the file. The first version is saved before the first kill.
void KillWhileSaving(const std::function<void(int version)>& save, const std::function<void()>& check) {
    std::mt19937 random(12345);
    save(0);
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int version = 1;; ++version) save(version);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestLifeMicroseconds));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        SCOPED_TRACE("kill " + std::to_string(kill));
        check();
        if (::testing::Test::HasFatalFailure()) return;
    }
}

/// The body that goes with a version: long enough that a write takes a while, different for every version.
std::string Body(int version) { return std::string(std::size_t(20000 + version % 977), char('a' + version % 26)); }

TEST(KilledSaveTest, PreferencesHoldTheOldOrTheNewValues) {
    Engine::Testing::TempFolder folder;
    const auto file = folder / "preferences.json";
    KillWhileSaving(
        [&](int version) {
            Engine::Preferences preferences(file);
            preferences.SetInt("version", version);
            preferences.SetString("body", Body(version));
            ASSERT_TRUE(preferences.Save());
        },
        [&] {
            auto text = Engine::Files::ReadFile(file);
            ASSERT_TRUE(text);
            nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
            ASSERT_FALSE(json.is_discarded()) << "a torn file of " << text->size() << " bytes";
            ASSERT_TRUE(json["version"].is_number_integer());
            EXPECT_EQ(json["body"], Body(json["version"].get<int>()));
        });
}

glm::u8vec4 Pixel(int version, int x, int y) {
    std::uint32_t h = std::uint32_t(version) * 2654435761u ^ std::uint32_t(x * 40503 + y * 9973);
    h ^= h >> 13;
    return {std::uint8_t(h), std::uint8_t(h >> 8), std::uint8_t(h >> 16), std::uint8_t(version)};
}

TEST(KilledSaveTest, PicturesHoldTheOldOrTheNewPicture) {
    Engine::Testing::TempFolder folder;
    const std::string file = (folder / "SaveFiles" / "Bear" / "page.png").string();
    KillWhileSaving(
        [&](int version) {
            Engine::Image picture(kPictureSide, kPictureSide);
            for (int y = 0; y < kPictureSide; ++y)
                for (int x = 0; x < kPictureSide; ++x) picture.Set(x, y, Pixel(version % 256, x, y));
            picture.Save(file);
        },
        [&] {
            Engine::Image picture = Engine::Image::Load(file);
            ASSERT_EQ(picture.width(), kPictureSide);
            int version = picture.At(0, 0).a;
            for (int y = 0; y < kPictureSide; ++y)
                for (int x = 0; x < kPictureSide; ++x)
                    ASSERT_EQ(picture.At(x, y), Pixel(version, x, y)) << "at " << x << ", " << y;
        });
}

}  // namespace
