/*
 * Collects brush stamps as quads in a space of 0 to 1 on both axes and draws them into the render
 * target. The drawing methods go through `AddStamp` and end with `FlushStamps`, so no stamp waits
 * between calls. `Init` must come before drawing, as it makes the indices and the command buffer.
 * `SetImage` and `SetTexture` give the size and the target: without a size no stamp is made, and
 * without a target the stamps are discarded.
 */
#include "Ductra/TraceBrushRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "Ductra/TraceBrush.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Sprite.h"

namespace Ductra {
namespace {

constexpr int kVerticesPerStamp = 4;
// Two triangles over the corners in the order in which `AddStamp` pushes them, so the two must
// change together.
constexpr std::array<std::uint32_t, 6> kStampTriangles = {0, 1, 2, 2, 3, 0};
constexpr glm::vec4 kWhite{1};

}  // namespace

void TraceBrushRenderer::Init(int quality, const TraceBrush& traceBrush) {
    // This is the spacing of stamps in pixels and a divisor in the line methods, hence at least 1.
    renderTextureQuality = std::max(quality, 1);
    brush = &traceBrush;
    commandBuffer = std::make_unique<Engine::Renderer2D>();
    mesh.reserve(size_t(MaxStampsPerDraw) * kVerticesPerStamp);
    indices_.reserve(size_t(MaxStampsPerDraw) * kStampTriangles.size());
    // Stamp 1 gets 4, 5, 6, 6, 7, 4. The pattern does not depend on positions, so a draw just
    // takes the first part of it.
    for (std::uint32_t stamp = 0; stamp < std::uint32_t(MaxStampsPerDraw); ++stamp)
        for (std::uint32_t index : kStampTriangles) indices_.push_back(stamp * kVerticesPerStamp + index);
}

void TraceBrushRenderer::Update(uint64_t frame) {
    if (frame == lastFrameId) return;
    // Without a target the request stays pending until an `Update` that has one.
    if (isFirstFrame && rti) {
        rti->Clear({0, 0, 0, 0});
        isFirstFrame = false;
    }
    lastFrameId = frame;
    if (OnUpdate) OnUpdate();
}

void TraceBrushRenderer::Fill() {
    if (rti) rti->Clear({1, 0, 0, 1});
}

glm::vec2 TraceBrushRenderer::StampSize() const {
    const Engine::Sprite* sprite = brush ? brush->brushSprite().get() : nullptr;
    glm::vec2 pixels = sprite ? glm::vec2(sprite->rect.z, sprite->rect.w) : glm::vec2(1);
    return brushScale * pixels;
}

void TraceBrushRenderer::AddStamp(glm::vec2 c) {
    if (imageSize.x <= 0 || imageSize.y <= 0) return;
    const glm::vec2 size = StampSize();
    // From pixels to shares of the picture: a stamp 20 wide centred at 50 on a picture 200 wide
    // spans 0.2 to 0.3.
    const glm::vec2 low = (c - size / 2.0f) / imageSize;
    const glm::vec2 high = low + size / imageSize;
    const Engine::Sprite* sprite = brush ? brush->brushSprite().get() : nullptr;
    const glm::vec4 uv = sprite ? sprite->uvRect() : glm::vec4(0, 0, 1, 1);
    mesh.push_back({{low.x, high.y}, {uv.x, uv.w}, kWhite});
    mesh.push_back({{high.x, high.y}, {uv.z, uv.w}, kWhite});
    mesh.push_back({{high.x, low.y}, {uv.z, uv.y}, kWhite});
    mesh.push_back({{low.x, low.y}, {uv.x, uv.y}, kWhite});
    ++stamps_;
    // Flushes when full, since the indices reach no further than this many stamps.
    if (mesh.size() >= size_t(MaxStampsPerDraw) * kVerticesPerStamp) FlushStamps();
}

void TraceBrushRenderer::FlushStamps() {
    if (mesh.empty()) return;
    if (rti && brush && brush->BrushMaterial()) {
        const size_t stampCount = mesh.size() / kVerticesPerStamp;
        Engine::DrawState state;
        state.material = brush->BrushMaterial().get();
        state.blend = Engine::BlendMode::Max;  // overlapping stamps never hide what is shown
        rti->Bind();
        commandBuffer->Begin(glm::ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f), rti->size());
        commandBuffer->DrawMesh(mesh, std::span(indices_).first(stampCount * kStampTriangles.size()), state);
        commandBuffer->End();
        rti->Unbind();
        ++draws_;
    }
    // Emptied even when nothing could be drawn, so that old stamps don't turn up in a later draw.
    mesh.clear();
}

void TraceBrushRenderer::DrawHole(glm::vec2 drawPosition) {
    AddStamp(drawPosition);
    FlushStamps();
}

void TraceBrushRenderer::DrawLine(glm::vec2 a, glm::vec2 b) {
    // Rounded down but at least 1, so a segment of no length still stamps at a. A distance of 10
    // with a spacing of 4 gives two stamps, at 0 and 5.
    const int n = std::max(int(glm::distance(a, b) / float(renderTextureQuality)), 1);
    for (int i = 0; i < n; ++i) AddStamp(a + (b - a) * (float(i) / float(n)));
    FlushStamps();
}

void TraceBrushRenderer::DrawLines(std::span<const glm::vec2> points) {
    // Written as i + 1 because size() - 1 would wrap around for an empty span; a single point
    // stamps nothing.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec2 a = points[i], b = points[i + 1];
        const int count = int(std::max(glm::distance(a, b) / float(renderTextureQuality), 1.0f));
        for (int j = 0; j < count; ++j) AddStamp(a + (b - a) * (float(j) / float(count)));
    }
    FlushStamps();
}

// Reading a counter also resets it, so each stamp is reported once.
int TraceBrushRenderer::TakeStampCount() { return std::exchange(stamps_, 0); }
int TraceBrushRenderer::TakeDrawCount() { return std::exchange(draws_, 0); }

}  // namespace Ductra
