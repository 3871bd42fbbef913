/*
 * Draws small scenes into an 8 x 8 target and compares single pixels, draw call counts and errors
 * with values worked out by hand. Most tests pass their submissions to Draw, which clears and
 * binds the target, runs them between Begin and End, and returns the picture with its top row
 * first, while world y runs up. The renderer's stats are read after End. The global allocation
 * functions are replaced for the whole program, so that one test can compare the counter before
 * and after a frame.
 */
#include "Engine/Graphics/Renderer2D.h"

#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/GraphicsFixture.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts the program's allocations so that a test can tell that a frame makes none.
namespace {
// Atomic because any thread may allocate, and constant-initialised, so it is valid even for
// allocations made while other globals are being constructed.
std::atomic<long> allocationCount{0};
}  // namespace

// Every unaligned form is replaced, so that each allocation and its release meet in malloc and free.
namespace {
// Shared by the throwing and the nothrow forms. A size of 0 is raised to 1 because malloc(0) may
// return null, which callers of operator new would take for a failure.
void* CountedAllocation(std::size_t size) noexcept {
    ++allocationCount;
    return std::malloc(size == 0 ? 1 : size);
}
// The ordinary forms may not return null, so a failed malloc becomes an exception here.
void* CountedAllocationOrThrow(std::size_t size) {
    if (void* memory = CountedAllocation(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocationOrThrow(size); }
void* operator new[](std::size_t size) { return CountedAllocationOrThrow(size); }
// The nothrow forms hand malloc's null on to the caller instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
// The sized forms ignore the size, since free needs only the pointer.
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace Engine::Testing {
namespace {

constexpr glm::ivec2 kSize{8, 8};

// A texture of one colour. Draw states take a raw pointer to it, so a test keeps the returned
// pointer until its drawing has ended.
std::shared_ptr<Texture> Solid(glm::u8vec4 colour, int width = 1, int height = 1) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.Set(x, y, colour);
        }
    }
    return Texture::Create(image, {.filter = TextureFilter::Nearest});
}

class Renderer2DTest : public GraphicsTest {
protected:
    // Both are made afresh for each test, after the suite's device exists, and go with the test
    // object before the device is reset.
    void SetUp() override {
        target = std::make_unique<RenderTarget>(kSize.x, kSize.y, RenderTargetOptions{.stencil = true});
        renderer = std::make_unique<Renderer2D>();
    }

    // Renders one frame and reads it back. `submit` makes the draw calls only, since Begin and End
    // are called here. Pixels it leaves untouched keep `clear`, which is fully transparent by
    // default.
    Image Draw(const std::function<void()>& submit, glm::vec4 clear = {0, 0, 0, 0}) {
        target->Clear(clear);
        target->Bind();
        renderer->Begin(PixelProjection(kSize), kSize);
        submit();
        renderer->End();
        target->Unbind();
        return target->ReadPixels();
    }

    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<Renderer2D> renderer;
};

TEST_F(Renderer2DTest, BlendsPremultipliedColourOverWhatIsThere) {
    const Image image = Draw(
        [&] {
            // Over opaque blue, red 0.5 at alpha 0.5 gives red 0.5, blue 1 * (1 - 0.5) = 0.5 and
            // alpha 0.5 + 0.5 = 1, hence {128, 0, 128, 255}. The colour is not multiplied by its
            // alpha again, which would give a red of 64.
            renderer->DrawQuad(Rect(0, 0, 4, 8), kFullUv, {0.5f, 0, 0, 0.5f}, {});
            // Adding leaves the blue beneath at 255 whatever the quad's alpha is; 0.25 becomes 64
            // in red and green.
            renderer->DrawQuad(Rect(4, 0, 4, 8), kFullUv, {0.25f, 0.25f, 0, 0.5f}, {.blend = BlendMode::Additive});
        },
        {0, 0, 1, 1});
    EXPECT_TRUE(Near(image.At(1, 1), {128, 0, 128, 255}));
    EXPECT_TRUE(Near(image.At(6, 1), {64, 64, 255, 255}));
}

TEST_F(Renderer2DTest, KeepsTheOrderGivenAndCountsDrawCalls) {
    const auto red = Solid({255, 0, 0, 255});
    const auto green = Solid({0, 255, 0, 255});
    struct Case {
        const char* name;
        bool alternate;
        int drawCalls;
    };
    // Quads that share a texture merge into one call. Red, green, red, green needs four, because
    // grouping them by texture would change which quad lies on top where they overlap.
    for (const Case& c : {Case{"shared texture", false, 1}, Case{"alternating textures", true, 4}}) {
        SCOPED_TRACE(c.name);
        const Image image = Draw([&] {
            for (int i = 0; i < 4; ++i) {
                // Each quad overlaps the one before it on its left half.
                const Texture* texture = c.alternate && i % 2 ? green.get() : red.get();
                renderer->DrawQuad(Rect(float(i), 0, 2, 8), kFullUv, {1, 1, 1, 1}, {.texture = texture});
            }
        });
        EXPECT_EQ(renderer->stats().drawCalls, c.drawCalls);
        // Quads and vertices count what was submitted, 4 quads of 4 corners, however they were
        // batched.
        EXPECT_EQ(renderer->stats().quads, 4);
        EXPECT_EQ(renderer->stats().vertices, 16);
        const glm::u8vec4 later = c.alternate ? glm::u8vec4{0, 255, 0, 255} : glm::u8vec4{255, 0, 0, 255};
        EXPECT_TRUE(Near(image.At(1, 4), later));  // the second quad covers the first's right half
        // Column 2 is shared by the second and third quads, and the third is red in both cases.
        EXPECT_TRUE(Near(image.At(2, 4), {255, 0, 0, 255}));
        // The last quad spans x 3..5, so column 6 stays clear.
        EXPECT_TRUE(Near(image.At(6, 4), {0, 0, 0, 0}));
    }
}

TEST_F(Renderer2DTest, TheFingerprintChangesWithWhatWouldBeDrawn) {
    const auto texture = Solid({255, 0, 0, 255}, 2, 2);
    const auto material = Material::Sprite();
    glm::vec2 corner{0, 0};
    // Submits the same quad from the current state of `corner`, `texture` and `material`. The
    // print is taken after the submission and before End.
    auto fingerprint = [&] {
        renderer->Begin(PixelProjection(kSize), kSize);
        renderer->DrawQuad(Rect(corner.x, corner.y, 4, 4), kFullUv, {1, 1, 1, 1},
                           {.texture = texture.get(), .material = material.get()});
        std::uint64_t print = renderer->Fingerprint();
        renderer->End();
        return print;
    };
    const std::uint64_t first = fingerprint();
    // Without this, a print that differed every time would pass all the checks below.
    EXPECT_EQ(fingerprint(), first) << "the same submissions";
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    Image blue(1, 1);
    blue.Set(0, 0, {0, 0, 255, 255});
    // The texture and the material keep their addresses while their contents change, so a print
    // made from the pointers alone would miss the last two cases.
    for (const Change& c : {Change{"moved", [&] { corner.x += 1; }},
                            Change{"texture updated",
                                   [&] {
                                       texture->Update({0, 0, 1, 1}, blue);
                                   }},
                            Change{"material property", [&] { material->SetFloat("_Fade", 0.5f); }}}) {
        // Taken anew for each case, because the earlier changes stay in force.
        const std::uint64_t before = fingerprint();
        c.apply();
        EXPECT_NE(fingerprint(), before) << c.name;
    }
}

TEST_F(Renderer2DTest, TexturesLandWithTheirTopRowUpAndTargetsReadBackAndCopyThem) {
    // Red and green on top, blue and half-covered white below. Stretched over the target, each
    // texel fills a 4 x 4 block, so the four corner pixels show one texel each.
    Image picture(2, 2);
    picture.Set(0, 0, {255, 0, 0, 255});
    picture.Set(1, 0, {0, 255, 0, 255});
    picture.Set(0, 1, {0, 0, 255, 255});
    picture.Set(1, 1, {255, 255, 255, 128});
    const auto texture = Texture::Create(picture, {.filter = TextureFilter::Nearest});
    const Image image = Draw([&] {
        renderer->DrawQuad(glm::mat4(1), glm::vec2(kSize), {0, 0}, kFullUv, {1, 1, 1, 1}, {.texture = texture.get()});
    });
    EXPECT_TRUE(Near(image.At(0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(image.At(7, 0), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(image.At(0, 7), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(image.At(7, 7), {128, 128, 128, 128}));  // premultiplied at upload

    // Targets read back rectangles of themselves, top row first as the whole read is, and copy each other.
    EXPECT_EQ(target->ReadPixels({kSize.x / 2, 0, kSize.x / 2, kSize.y / 2}),
              image.SubImage(kSize.x / 2, 0, kSize.x / 2, kSize.y / 2));
    EXPECT_EQ(target->ReadPixels({1, 2, 5, 3}), image.SubImage(1, 2, 5, 3));
    // An empty rectangle is valid and gives an empty image.
    EXPECT_TRUE(target->ReadPixels({0, 0, 0, 0}).empty());
    // Columns 7 and 8 are asked for and the last one is 7; a rectangle that sticks out throws
    // instead of being clipped.
    EXPECT_THROW(target->ReadPixels({kSize.x - 1, 0, 2, 1}), GraphicsError);

    RenderTarget copy(kSize.x, kSize.y);
    copy.CopyFrom(*target);
    EXPECT_EQ(copy.ReadPixels(), image);
    // One row taller than the source: a copy of the whole target needs equal sizes.
    RenderTarget other(kSize.x, kSize.y + 1);
    EXPECT_THROW(other.CopyFrom(*target), GraphicsError);
    // A rectangle of a texture, top-left corner given: the top row's right pixel, then the bottom row.
    RenderTarget pixel(1, 1), row(2, 1);
    pixel.CopyFrom(*texture, {1, 0, 1, 1});
    EXPECT_EQ(pixel.ReadPixels().At(0, 0), glm::u8vec4(0, 255, 0, 255));
    row.CopyFrom(*texture, {0, 1, 2, 1});
    EXPECT_EQ(row.ReadPixels().At(0, 0), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(row.ReadPixels().At(1, 0), glm::u8vec4(128, 128, 128, 128));  // as stored
    // The source columns would be 1 and 2 of a texture 2 wide, though the size matches the
    // target's.
    EXPECT_THROW(row.CopyFrom(*texture, {1, 1, 2, 1}), GraphicsError);
    // Or put anywhere in a target, its top-left corner given: the bottom row into the middle of a clear one.
    RenderTarget placed(4, 3);
    // The whole picture is compared below, so the pixels around the copy must have a known value.
    placed.Clear();
    placed.CopyFrom(*texture, {0, 1, 2, 1}, {1, 1});
    Image expected(4, 3);
    expected.Set(1, 1, {0, 0, 255, 255});
    expected.Set(2, 1, {128, 128, 128, 128});
    EXPECT_EQ(placed.ReadPixels(), expected);
    // The source rectangle is valid, but at x 3 it would reach column 4 of a target 4 wide.
    EXPECT_THROW(placed.CopyFrom(*texture, {0, 0, 2, 2}, {3, 0}), GraphicsError);
    // Here the place in the target fits and the source rectangle sticks out.
    EXPECT_THROW(placed.CopyFrom(*texture, {1, 0, 2, 1}, {0, 0}), GraphicsError);
    // From another target, the same way.
    RenderTarget moved(4, 3);
    moved.Clear();
    moved.CopyFrom(placed, {1, 1, 2, 1}, {2, 2});
    Image movedExpected(4, 3);
    movedExpected.Set(2, 2, {0, 0, 255, 255});
    movedExpected.Set(3, 2, {128, 128, 128, 128});
    EXPECT_EQ(moved.ReadPixels(), movedExpected);
    // The same pair fitted at x 2, in columns 2 and 3; one step further right it does not.
    EXPECT_THROW(moved.CopyFrom(placed, {1, 1, 2, 1}, {3, 2}), GraphicsError);
}

TEST_F(Renderer2DTest, MeshesAndPivotedQuadsPlaceTheirCorners) {
    // Covers the half of the target where x + y < 8, counted from the bottom-left.
    const std::array<Vertex, 3> triangle = {Vertex{{0, 0}, {0, 0}, {0, 0, 1, 1}}, Vertex{{8, 0}, {0, 0}, {0, 0, 1, 1}},
                                            Vertex{{0, 8}, {0, 0}, {0, 0, 1, 1}}};
    const std::array<std::uint32_t, 3> indices = {0, 1, 2};
    // A 2 x 2 quad pivoted at its centre, moved to (6, 6).
    const glm::mat4 moved = glm::translate(glm::mat4(1), glm::vec3(6, 6, 0));
    const Image image = Draw([&] {
        renderer->DrawMesh(triangle, indices, {});
        renderer->DrawQuad(moved, {2, 2}, {0.5f, 0.5f}, kFullUv, {1, 0, 0, 1}, {});
    });
    EXPECT_TRUE(Near(image.At(1, 6), {0, 0, 255, 255}));  // lower-left triangle
    EXPECT_TRUE(Near(image.At(6, 1), {255, 0, 0, 255}));  // quad spans x 5..7, y 5..7 from the bottom
    // The pixel's centre is (4.5, 6.5) from the bottom-left: beyond the triangle's slanted edge
    // and left of the quad.
    EXPECT_TRUE(Near(image.At(4, 1), {0, 0, 0, 0}));
    // The mesh and the quad have the same draw state, so they share a call.
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(Renderer2DTest, SpriteMasksShowInsideOrOutside) {
    // The mask's right column is transparent, so only its left half writes the stencil.
    Image maskPicture(2, 1);
    maskPicture.Set(0, 0, {255, 255, 255, 255});
    maskPicture.Set(1, 0, {255, 255, 255, 0});
    const auto mask = Texture::Create(maskPicture, {.filter = TextureFilter::Nearest});
    for (StencilMode mode : {StencilMode::InsideMask, StencilMode::OutsideMask}) {
        const Image image = Draw([&] {
            // The mask has to be submitted before what it masks, and both carry the same stencil
            // value.
            renderer->DrawQuad(Rect(0, 0, 8, 8), kFullUv, {1, 1, 1, 1},
                               {.texture = mask.get(), .stencil = StencilMode::WriteMask, .stencilValue = 3});
            renderer->DrawQuad(Rect(0, 0, 8, 8), kFullUv, {1, 0, 0, 1}, {.stencil = mode, .stencilValue = 3});
        });
        const glm::u8vec4 red{255, 0, 0, 255};
        const glm::u8vec4 none{0, 0, 0, 0};
        const bool inside = mode == StencilMode::InsideMask;
        // The hidden half reads back clear even where the white mask was drawn, so writing a mask
        // leaves the colours alone.
        EXPECT_TRUE(Near(image.At(1, 4), inside ? red : none));
        EXPECT_TRUE(Near(image.At(6, 4), inside ? none : red));
    }
    // A cleared stencil masks nothing.
    const Image cleared = Draw([&] {
        renderer->DrawQuad(Rect(0, 0, 8, 8), kFullUv, {1, 1, 1, 1},
                           {.texture = mask.get(), .stencil = StencilMode::WriteMask});
        // Takes effect at its place among the submissions: the mask before it is forgotten by the
        // quad after it, which now shows on the left half too.
        renderer->ClearStencil();
        renderer->DrawQuad(Rect(0, 0, 8, 8), kFullUv, {1, 0, 0, 1}, {.stencil = StencilMode::OutsideMask});
    });
    EXPECT_TRUE(Near(cleared.At(1, 4), {255, 0, 0, 255}));
    // The mask and the quad; clearing the stencil is not counted as a draw call.
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_F(Renderer2DTest, OneChannelTargetKeepsTheMaximum) {
    // Has a target of its own, so it repeats the steps of Draw by hand.
    RenderTarget single(kSize.x, kSize.y, {.format = PixelFormat::R8});
    single.Clear();
    single.Bind();
    renderer->Begin(PixelProjection(kSize), kSize);
    renderer->DrawQuad(Rect(0, 0, 6, 8), kFullUv, {0.5f, 0.5f, 0.5f, 1}, {.blend = BlendMode::Max});
    renderer->DrawQuad(Rect(2, 0, 6, 8), kFullUv, {0.25f, 0.25f, 0.25f, 1}, {.blend = BlendMode::Max});
    renderer->End();
    single.Unbind();
    const Image image = single.ReadPixels();
    ASSERT_EQ(image.format(), PixelFormat::R8);
    EXPECT_NEAR(image.At(0, 0).r, 128, 1);
    // Column 4 lies under both quads and keeps the larger 0.5, or 128; adding them would give
    // about 191.
    EXPECT_NEAR(image.At(4, 0).r, 128, 1);
    EXPECT_NEAR(image.At(7, 0).r, 64, 1);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(Renderer2DTest, MaterialsScrollTheirTextureAndMaskIt) {
    Image stripes(2, 1);
    stripes.Set(0, 0, {255, 0, 0, 255});
    stripes.Set(1, 0, {0, 255, 0, 255});
    const auto texture = Texture::Create(stripes, {.filter = TextureFilter::Nearest, .wrap = TextureWrap::Repeat});
    Material scrolled(Shader::Sprite());
    // With half a width of offset, u runs from 0.5 to 1.5: green first, then red again, since the
    // texture repeats.
    scrolled.SetTextureOffset("_MainTex", {0.5f, 0});
    scrolled.SetFloat("scrollSpreed", 1.0f);  // kept though the shader has no such uniform
    // The left pixel is not set and hides what it covers; the right one, at 255, shows it.
    Image maskPicture(2, 1, PixelFormat::R8);
    maskPicture.Set(1, 0, {255, 0, 0, 0});
    Material masked(Shader::AlphaMask());
    masked.SetTexture("_MaskTex", Texture::Create(maskPicture, {.filter = TextureFilter::Nearest}));

    const Image image = Draw([&] {
        renderer->DrawQuad(Rect(0, 4, 8, 4), kFullUv, {1, 1, 1, 1}, {.texture = texture.get(), .material = &scrolled});
        renderer->DrawQuad(Rect(0, 0, 8, 4), kFullUv, {1, 1, 1, 1}, {.texture = texture.get(), .material = &masked});
    });
    EXPECT_TRUE(Near(image.At(1, 1), {0, 255, 0, 255}));  // scrolled by half: green first
    EXPECT_TRUE(Near(image.At(6, 1), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(image.At(1, 6), {0, 0, 0, 0}));  // mask hides the left
    EXPECT_TRUE(Near(image.At(6, 6), {0, 255, 0, 255}));
    EXPECT_FLOAT_EQ(scrolled.GetFloat("scrollSpreed"), 1.0f);
    EXPECT_EQ(scrolled.GetTextureOffset("_MainTex"), glm::vec2(0.5f, 0));
    // Each material needs a call of its own, although the texture is the same.
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_F(Renderer2DTest, SolidColourShaderAndBrokenShaders) {
    Material solid(Shader::SolidColor());
    const auto texture = Solid({255, 0, 0, 255});
    const Image image = Draw([&] {
        // The red texture is bound, but the result is the quad's own blue.
        renderer->DrawQuad(Rect(0, 0, 8, 8), kFullUv, {0, 0, 1, 1}, {.texture = texture.get(), .material = &solid});
    });
    EXPECT_TRUE(Near(image.At(3, 3), {0, 0, 255, 255}));
    try {
        // The vertex stage is valid and the fragment stage is not. The constructor must throw,
        // with the shader's name in the message so that the failing one can be found.
        Shader broken("Broken", "#version 300 es\nvoid main() { gl_Position = vec4(0); }", "#version 300 es\nnot glsl");
        FAIL() << "a broken shader compiled";
    } catch (const GraphicsError& error) {
        EXPECT_NE(std::string(error.what()).find("Broken"), std::string::npos) << error.what();
    }
}

TEST_F(Renderer2DTest, AFrameLikeAnEarlierOneAllocatesNothing) {
    const auto red = Solid({255, 0, 0, 255});
    Material material(Shader::AlphaMask());
    // The material is set up before the counting starts, since storing properties may allocate.
    material.SetTexture("_MaskTex", red);
    material.SetFloat("_BlurIntensity", 0.5f);
    const std::array<Vertex, 3> triangle = {Vertex{{0, 0}}, Vertex{{8, 0}}, Vertex{{0, 8}}};
    const std::array<std::uint32_t, 3> indices = {0, 1, 2};
    target->Bind();
    long during = 0;
    // The first frame may grow the renderer's buffers. `during` is overwritten on each pass, so
    // the check sees the second frame alone.
    for (int frame = 0; frame < 2; ++frame) {
        // Nothing but renderer calls and arrays on the stack comes between the two readings of the
        // counter. Draw is not used, because reading the picture back would be counted too.
        const long before = allocationCount;
        renderer->Begin(PixelProjection(kSize), kSize);
        for (int i = 0; i < 100; ++i) {
            renderer->DrawQuad(Rect(0, 0, 4, 4), kFullUv, {1, 1, 1, 1},
                               {.texture = red.get(), .material = i % 3 ? nullptr : &material});
            renderer->DrawMesh(triangle, indices, {.blend = BlendMode::Additive});
        }
        renderer->End();
        during = allocationCount - before;
    }
    target->Unbind();
    // Checked after the loop, so that nothing the assertion allocates can enter the count.
    EXPECT_EQ(during, 0);
    // Every quad is followed by a mesh with another blend mode, so no two neighbours merge: 100 *
    // 2 calls.
    EXPECT_EQ(renderer->stats().drawCalls, 200);
}

TEST_F(Renderer2DTest, TheDeviceClearsAndReadsItsOwnFramebuffer) {
    device_->Clear({0, 1, 0, 1});
    const Image screen = device_->ReadPixels();
    // Compared with the drawable size, as a window's size in pixels can differ from the size asked
    // for.
    ASSERT_EQ(glm::ivec2(screen.width(), screen.height()), device_->DrawableSize());
    EXPECT_TRUE(Near(screen.At(0, 0), {0, 255, 0, 255}));
    // Presented after the read, since the back buffer's contents are not defined once it has been
    // swapped.
    device_->Present();
}

}  // namespace
}  // namespace Engine::Testing
