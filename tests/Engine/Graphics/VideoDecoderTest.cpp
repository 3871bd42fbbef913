/*
 * Decodes a short Theora clip and checks which frame is shown at a given time, how its pixels
 * compare with ffmpeg's own decoding, and that unsuitable files are refused. The clip and its
 * reference picture are made once before the suite's tests run, and static members pass their
 * folder and the success of that step to each test. Where they could not be made, the tests are
 * skipped rather than failed.
 */
#include "Engine/Graphics/VideoDecoder.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Graphics/GraphicsError.h"

namespace Engine::Testing {
namespace {

// A one-second test pattern of 10 frames, made by ffmpeg at run time with its reference first frame.
class VideoDecoderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) {
            return;
        }
        // One folder a process: ctest runs the tests of this suite side by side.
        folder_ = std::filesystem::temp_directory_path() / ("graphics-video-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::string video = (folder_ / "pattern.ogv").string();
        const std::string first = (folder_ / "first.png").string();
        const std::string make =
            "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=64x48:rate=10 -t 1 -c:v libtheora -q:v 10 '" + video +
            "' && ffmpeg -loglevel error -y -i '" + video + "' -frames:v 1 '" + first + "'";
        // The && lets the status be 0 only if both the clip and the picture were made, so an
        // ffmpeg without libtheora leaves made_ false.
        made_ = std::system(make.c_str()) == 0;
    }

    void SetUp() override {
        if (!made_) {
            GTEST_SKIP() << "ffmpeg with libtheora is not available";
        }
    }

    static std::string Path(const char* name) { return (folder_ / name).string(); }

    static inline std::filesystem::path folder_;
    static inline bool made_ = false;
};

TEST_F(VideoDecoderTest, DecodesFramesAtTheirTimesUntilTheEnd) {
    VideoDecoder video(Path("pattern.ogv"));
    EXPECT_EQ(video.size(), glm::ivec2(64, 48));
    EXPECT_DOUBLE_EQ(video.frameRate(), 10.0);
    // True means that another frame was decoded. At 10 frames a second, time t falls in frame
    // floor(t * 10): 0.05 is still 0, 0.55 is 5 and 0.15 is 1.
    EXPECT_TRUE(video.DecodeFrameAt(0.0));
    EXPECT_EQ(video.frameIndex(), 0);
    EXPECT_FALSE(video.DecodeFrameAt(0.05));  // still the first frame

    // The colours and orientation match ffmpeg's own decoding within chroma rounding.
    const Image reference = Image::Load(Path("first.png"));
    const Image& frame = video.frame();
    ASSERT_EQ(frame.width(), reference.width());
    long long difference = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                difference += std::abs(int(frame.At(x, y)[c]) - int(reference.At(x, y)[c]));
            }
            EXPECT_EQ(frame.At(x, y).a, 255);
        }
    }
    // The mean over 64 * 48 * 3 = 9216 channel values, alpha left out.
    EXPECT_LT(double(difference) / (frame.width() * frame.height() * 3), 8.0);

    EXPECT_TRUE(video.DecodeFrameAt(0.55));
    EXPECT_EQ(video.frameIndex(), 5);
    EXPECT_FALSE(video.Finished());
    EXPECT_TRUE(video.DecodeFrameAt(0.15));  // back: reopens
    EXPECT_EQ(video.frameIndex(), 1);
    // Past the end, the last of the ten frames, index 9, stays.
    video.DecodeFrameAt(2.0);
    EXPECT_EQ(video.frameIndex(), 9);
    EXPECT_TRUE(video.Finished());
}

TEST_F(VideoDecoderTest, RefusesFilesWithoutTheora) {
    EXPECT_THROW(VideoDecoder(Path("missing.ogv")), GraphicsError);
    EXPECT_THROW(VideoDecoder(Path("first.png")), GraphicsError);
}

}  // namespace
}  // namespace Engine::Testing
