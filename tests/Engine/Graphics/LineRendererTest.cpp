#include "Engine/Graphics/LineRenderer.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/GraphicsFixture.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Object.h"

namespace Engine::Testing {
namespace {

constexpr glm::ivec2 kSize{64, 64};
constexpr glm::u8vec4 kBlack{0, 0, 0, 255};

// World units are the target's pixels here.
class LineDrawing : public GraphicsTest {
protected:
    Image Paint(Renderer& r) {
        RenderTarget target(kSize.x, kSize.y);
        target.Clear(glm::vec4(0, 0, 0, 1));
        target.Bind();
        Renderer2D out;
        out.Begin(PixelProjection(kSize), kSize);
        r.Draw(out);
        out.End();
        target.Unbind();
        return target.ReadPixels();
    }
    // The pixel at (x, y) counted from the bottom-left, in a picture read back top row first.
    static glm::u8vec4 At(const Image& image, int x, int y) { return image.At(x, kSize.y - 1 - y); }

    Runtime runtime;
};

TEST_F(LineDrawing, DrawsBetweenItsPointsWithItsWidthAndColours) {
    auto* line = Object::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{8, 16, 0}, {56, 16, 0}, {56, 56, 0}};
    line->startWidth = line->endWidth = 6;
    line->startColor = line->endColor = Color(1, 0, 0, 1);
    Image image = Paint(*line);
    EXPECT_TRUE(Near(At(image, 30, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 30, 18), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 56, 40), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 56, 16), {255, 0, 0, 255}));  // the mitred corner is filled
    EXPECT_TRUE(Near(At(image, 30, 24), kBlack));
    EXPECT_TRUE(Near(At(image, 40, 40), kBlack));
    EXPECT_TRUE(Near(At(image, 5, 16), kBlack));  // no cap asked for
    EXPECT_EQ(line->bounds().first, glm::vec2(5, 13));

    // Round caps reach half the width past the ends; local points follow the object.
    line->numCapVertices = 6;
    EXPECT_TRUE(Near(At(Paint(*line), 6, 16), {255, 0, 0, 255}));
    line->useWorldSpace = false;
    line->transform().SetLocalPosition(glm::vec3(0, 20, 0));
    image = Paint(*line);
    EXPECT_TRUE(Near(At(image, 30, 36), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 30, 16), kBlack));

    // A line faded to clear draws nothing.
    line->startColor.a = line->endColor.a = 0;
    EXPECT_TRUE(Near(At(Paint(*line), 30, 36), kBlack));
}

TEST_F(LineDrawing, ParticlesDrawAsTintedQuads) {
    auto* sparks = Object::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->Stop();
    sparks->transform().SetLocalPosition(glm::vec3(32, 32, 0));
    sparks->shape = ParticleShape::Box;
    sparks->boxSize = glm::vec2(0);
    sparks->startSpeed = glm::vec2(0);
    sparks->startSize = glm::vec2(10);
    sparks->startColor = Color(0, 1, 0, 1);
    sparks->Emit(1);
    Image image = Paint(*sparks);
    EXPECT_TRUE(Near(At(image, 32, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(image, 36, 28), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(image, 39, 32), kBlack));
}

}  // namespace
}  // namespace Engine::Testing
