/*
 * Plays a one-second clip through a VideoPlayer and counts how often it reports its end: once when
 * played through, once a pass when looping, and once for a file that cannot be opened. Each test
 * builds its player with Player, starts it, and moves time on with Frames, 60 of which make a
 * second. The clip is made before the tests run and its folder removed after them; without it
 * every test is skipped, even the one that needs no clip.
 */
#include "Engine/Graphics/VideoPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "Engine/Scene/Fixtures.h"

using namespace Engine;

namespace {

// A one-second clip of 10 frames, made by ffmpeg at run time.
class VideoPlaying : public Fixtures::RuntimeTest {
protected:
    static void SetUpTestSuite() {
        if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) return;
        // ctest runs each test in a process of its own, side by side: each makes its own clip.
        folder_ = std::filesystem::temp_directory_path() / ("video-player-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        clip_ = (folder_ / "splash.ogv").string();
        const std::string make =
            "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=32x24:rate=10 -t 1 -c:v libtheora '" + clip_ + "'";
        made_ = std::system(make.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        // folder_ stays empty when ffmpeg was not found; the error code keeps a failed removal
        // from throwing.
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    void SetUp() override {
        if (!made_) GTEST_SKIP() << "ffmpeg with libtheora is not available";
    }
    VideoPlayer* Player(const std::string& url) {
        auto* player = Object::Create("Splash")->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->renderMode = VideoRenderMode::APIOnly;
        player->url = url;
        // Counts into the running test's own fixture object, so ends starts from 0 in each test.
        player->loopPointReached.AddListener([this](VideoPlayer*) { ++ends; });
        return player;
    }

    int ends = 0;
    static inline std::filesystem::path folder_;
    static inline std::string clip_;
    static inline bool made_ = false;
};

TEST_F(VideoPlaying, ReportsItsEndOnceAndStops) {
    VideoPlayer* player = Player(clip_);
    Frames(10);
    EXPECT_FALSE(player->isPlaying());  // no automatic start
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    // 50 frames are about 0.83 s, short of the end; the 70 after them bring it to 2 s, well past
    // it.
    Frames(50);
    EXPECT_EQ(ends, 0);
    Frames(70);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    Frames(60);
    EXPECT_EQ(ends, 1);

    // Played again, it starts over.
    player->Play();
    Frames(70);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlaying, ALoopingPlayerReportsEachPassAndKeepsPlaying) {
    VideoPlayer* player = Player(clip_);
    player->isLooping = true;
    player->Play();
    // The ends fall at 1 s and 2 s; a third would come at 3 s.
    Frames(150);  // 2.5 s
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlaying, AFileThatCannotPlayIsLoggedAndEndsOnTheNextFrame) {
    VideoPlayer* player = Player("/nonexistent/splash.ogv");
    player->Play();
    // Play logs the failure at once, but the end is reported only once frames run.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("splash.ogv"), std::string::npos);
    EXPECT_EQ(ends, 0);
    Frames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
