/*
 * Puts known pixels into GL textures and picture files, reads them back and compares, so that
 * mistakes in orientation, row packing, premultiplying or clipping show as differing pixels. The
 * tests on the graphics fixture go through Texture and RenderTarget, while the Image tests work on
 * pixels and files alone. Pattern supplies most pictures, TemporaryFolder a clean place on disk,
 * and ReadLevel the smaller mip levels. Image rows count from the top, but ReadLevel leaves them
 * in GL's order, so its results are compared only with each other.
 */
#include "Engine/Graphics/Texture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Engine/Graphics/GLInternal.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/GraphicsFixture.h"

namespace Engine::Testing {
namespace {

// Each column has its own alpha and, at the few rows used here, each row its own green, so a
// shifted or flipped copy does not compare equal. Red wraps on wide pictures: column 12 gives 480,
// stored as 224. Alpha falls below 255 from column 1 on, so premultiplying would change the
// colours.
Image Pattern(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.Set(x, y, {std::uint8_t(x * 40), std::uint8_t(y * 40), std::uint8_t(x * y), std::uint8_t(255 - x)});
        }
    }
    return image;
}

// Must be called from inside a running test, whose name goes into the folder's. Emptying it first
// keeps files of an earlier run from deciding a check.
std::filesystem::path TemporaryFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() / (std::string("graphics-") + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

using TextureTest = GraphicsTest;

TEST_F(TextureTest, UpdateThenReadGivesThePixelsBack) {
    const Image original = Pattern(6, 5);
    const auto texture = Texture::Create(original, {.premultiply = false});
    EXPECT_EQ(texture->size(), glm::ivec2(6, 5));
    EXPECT_EQ(texture->Read(), original);

    Image patch(2, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            patch.Set(x, y, {1, 2, 3, 4});
        }
    }
    // The rectangle is x, y, width, height: columns 3 and 4, rows 1 to 3. The pixels just left of
    // it and just below it must keep their old values.
    texture->Update({3, 1, 2, 3}, patch);
    const Image read = texture->Read();
    EXPECT_EQ(read.At(3, 1), glm::u8vec4(1, 2, 3, 4));
    EXPECT_EQ(read.At(4, 3), glm::u8vec4(1, 2, 3, 4));
    EXPECT_EQ(read.At(2, 1), original.At(2, 1));
    EXPECT_EQ(read.At(3, 4), original.At(3, 4));
    // Columns 5 and 6 are asked for, but the last one is 5: a rectangle over the edge is refused,
    // not clamped as SubImage does.
    EXPECT_THROW(texture->Update({5, 0, 2, 3}, patch), GraphicsError);
    // A rectangle alone, counted from the top row like the rest.
    EXPECT_EQ(texture->Read({2, 1, 3, 4}), texture->Read().SubImage(2, 1, 3, 4));
    EXPECT_THROW(texture->Read({4, 0, 3, 1}), GraphicsError);

    // A row here takes three bytes, so a transfer using GL's default row alignment of four would
    // misplace the second row.
    Image single(3, 2, PixelFormat::R8);
    single.Set(2, 1, {200, 0, 0, 0});
    EXPECT_EQ(Texture::Create(single)->Read(), single);
}

// A mip level of `texture` as GL holds it, bottom row first.
Image ReadLevel(const Texture& texture, int level) {
    const int width = std::max(1, texture.width() >> level), height = std::max(1, texture.height() >> level);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), level);
    Image pixels(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

TEST_F(TextureTest, LevelsMadeAheadMatchAPictureUploadedIntoATexture) {
    // Odd sides, so that the halving repeats edges.
    const Image picture = Pattern(13, 6);
    const auto atOnce = Texture::Create(13, 6, PixelFormat::RGBA8, {.premultiply = false});
    atOnce->Update({0, 0, 13, 6}, picture);
    const auto ahead = Texture::Create(TextureLevels(picture, TextureFilter::Trilinear), {.premultiply = false});
    EXPECT_EQ(ahead->size(), glm::ivec2(13, 6));
    EXPECT_EQ(ahead->Read(), picture);
    // 13 x 6 shrinks to 6 x 3, 3 x 1 and 1 x 1, so these three are all the levels below the full
    // picture.
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(ReadLevel(*ahead, level), ReadLevel(*atOnce, level));
    }
    // Levels made for one sampling cannot serve another.
    EXPECT_THROW(Texture::Create(TextureLevels(picture, TextureFilter::Linear), {.premultiply = false}), GraphicsError);
    EXPECT_EQ(Texture::Create(TextureLevels(picture, TextureFilter::Linear),
                              {.filter = TextureFilter::Linear, .premultiply = false})
                  ->Read(),
              picture);
}

TEST_F(TextureTest, CreationPremultipliesStraightAlpha) {
    Image straight(1, 1);
    straight.Set(0, 0, {255, 100, 0, 128});
    // 100 * 128 / 255 is about 50.2, while alpha stays as it was; Near leaves room for rounding.
    EXPECT_TRUE(Near(Texture::Create(straight)->Read().At(0, 0), {128, 50, 0, 128}));
}

TEST_F(TextureTest, RenderTargetDrawsIntoItsTexture) {
    RenderTarget target(4, 4);
    target.Clear({0, 0, 1, 1});
    EXPECT_TRUE(Near(target.texture()->Read().At(2, 2), {0, 0, 255, 255}));
}

TEST(Image, SavesAndLoadsPng) {
    const auto folder = TemporaryFolder();
    const Image original = Pattern(7, 3);
    const std::string path = (folder / "picture.png").string();
    original.Save(path);
    EXPECT_EQ(Image::Load(path), original);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(Image::LoadFromMemory(std::as_bytes(std::span(bytes)), "in memory"), original);

    Image single(2, 2, PixelFormat::R8);
    single.Set(1, 1, {77, 0, 0, 0});
    single.Save(path);
    // One channel comes back as grey with full alpha.
    EXPECT_EQ(Image::Load(path).At(1, 1), glm::u8vec4(77, 77, 77, 255));
}

TEST(Image, ErrorsNameTheFile) {
    const auto folder = TemporaryFolder();
    const std::string missing = (folder / "missing.png").string();
    const std::string broken = (folder / "broken.png").string();
    std::ofstream(broken) << "not a picture";
    for (const std::string& path : {missing, broken}) {
        try {
            Image::Load(path);
            // Recorded without throwing, so the loop still goes on to the other path.
            ADD_FAILURE() << path << " loaded";
        } catch (const GraphicsError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
    // Missing folders are made; a plain file in the way cannot be.
    const std::string unwritable = (folder / "broken.png" / "out.png").string();
    try {
        Pattern(2, 2).Save(unwritable);
        ADD_FAILURE() << "saved beneath a plain file";
    } catch (const GraphicsError& error) {
        EXPECT_NE(std::string(error.what()).find(unwritable), std::string::npos) << error.what();
    }
}

TEST(Image, CopiesRectanglesAndResizes) {
    const Image original = Pattern(6, 5);
    // Starting at row 1 leaves four of the five rows, so the height of 10 becomes 4.
    const Image part = original.SubImage(2, 1, 3, 10);
    ASSERT_EQ(glm::ivec2(part.width(), part.height()), glm::ivec2(3, 4));  // clamped to the picture
    EXPECT_EQ(part.At(0, 0), original.At(2, 1));
    EXPECT_EQ(part.At(2, 3), original.At(4, 4));

    Image flat(10, 10);
    for (int i = 0; i < 100; ++i) {
        flat.Set(i % 10, i / 10, {10, 20, 30, 255});
    }
    const Image smaller = flat.Resized(4, 3);
    ASSERT_EQ(glm::ivec2(smaller.width(), smaller.height()), glm::ivec2(4, 3));
    EXPECT_TRUE(Near(smaller.At(3, 2), {10, 20, 30, 255}));
    // Red alone is kept; a weighted brightness of 10, 20, 30 would be nearer 18.
    EXPECT_EQ(flat.Converted(PixelFormat::R8).At(5, 5).r, 10);
}

}  // namespace
}  // namespace Engine::Testing
