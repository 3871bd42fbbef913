/*
 * Turns world positions of a brush into pixels of a picture and draws them as lines or dots
 * through a brush renderer into a mask texture. Setup has two guarded steps: Create wires up the
 * brush and renderer, and Prepare then measures the picture and makes the mask. LateUpdate hands
 * changed brush settings to the renderer and runs its Update, while the painting decisions sit in
 * UpdatePositions, which the renderer holds as its OnUpdate callback. Queued polylines take
 * precedence there over painting that follows the brush object's own movement.
 */
#include "Ductra/TracePainter.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Ductra {
namespace {

// Being squared, this matches a distance of 1e-5.
constexpr float kSame = 1e-10f;  // squared difference below which two values count as equal

float Squared(glm::vec3 v) { return glm::dot(v, v); }
float Squared(glm::vec2 v) { return glm::dot(v, v); }

glm::vec2 BoundsSize(const Engine::SpriteRenderer& renderer) {
    auto [low, high] = renderer.bounds();
    return glm::max(high - low, glm::vec2(0));
}

// A rectangle's size in world units: its own units times the scale it is drawn at.
glm::vec2 WorldSize(const Engine::RectTransform& rect) {
    return rect.size() * glm::vec2(rect.transform().lossyScale());
}

}  // namespace

// Forgetting the end position makes painting restart with a dot at the brush's new place. Without
// the reset, the first stroke after switching back on would join up with where the brush was
// before.
void TracePainter::SetCanDraw(bool value) {
    canDraw = value;
    if (!value) {
        drawEndPosition.reset();
        isStartPosition = true;
    }
}

void TracePainter::SetCanFillByPositions(bool value) {
    canFillByPositions = value;
    if (!value) {
        drawEndPosition.reset();
        isStartPosition = true;
    }
}

// Made from data the references are there on creation; added by code they are set before the first frame.
void TracePainter::Awake() {
    // Without a picture nothing is created yet; Start then does it through Prepare.
    if (TraceObject) Create();
}

// Runs its body once, so the picture, shaders and quality must be set before the first call. Brush
// texture and scale may change later, because LateUpdate compares them with the copies kept here.
void TracePainter::Create() {
    if (created_) return;
    created_ = true;
    renderPositionsQueue.clear();
    // Taking the present position as the previous one keeps the first paint from seeing the
    // brush's starting place as a movement.
    if (BrushObject) prevBrushObjectPosition = BrushObject->transform().position();
    traceBrush.Init(TraceObject.get(), BrushShader, MaskShader);
    traceBrush.SetBrushTexture(BrushTexture);
    previousBrushTexture = BrushTexture;
    if (auto* renderer = TraceObject ? TraceObject->GetComponent<Engine::SpriteRenderer>() : nullptr)
        traceRenderer = renderer;
    traceBrushRenderer.Init(int(RenderTextureQuality), traceBrush);
    traceBrushRenderer.SetBrushScale(BrushScale);
    previousBrushScale = BrushScale;
    traceBrushRenderer.OnUpdate = [this] { UpdatePositions(); };
}

void TracePainter::Start() { Prepare(); }

// Can be reached from Start, AddToRenderQueue or Fill, whichever comes first. Bounds must be
// measured before the mask is made, since the mask's size comes from imageSize_.
void TracePainter::Prepare() {
    Create();
    if (prepared_) return;
    prepared_ = true;
    GetBounds();
    CreateRenderTexture();
}

void TracePainter::GetBounds() {
    auto* pictureRect = TraceObject ? TraceObject->GetComponent<Engine::RectTransform>() : nullptr;
    // A sprite wins over a UI rectangle when the object has both. With neither, the sizes stay
    // zero, so no mask is made and GetDrawPosition gives pixel (0, 0).
    if (traceRenderer && traceRenderer->sprite) {
        imageSize_ = glm::vec2(traceRenderer->sprite->rect.z, traceRenderer->sprite->rect.w);
        boundsSize = BoundsSize(*traceRenderer);
        halfBoundsSize = boundsSize / 2.0f;
    } else if (pictureRect) {
        rectTransform = pictureRect;
        imageSize_ = pictureRect->size();
        boundsSize = WorldSize(*pictureRect);
        halfBoundsSize = boundsSize / 2.0f;
        const Engine::Canvas* canvas = TraceObject->GetComponentInParent<Engine::Canvas>();
        isCanvasOverlay = canvas && canvas->renderMode == Engine::RenderMode::ScreenSpaceOverlay;
    } else {
        Engine::Log::Error("Can't find Renderer or RectTransform Component!");
    }
    traceBrushRenderer.SetImage(imageSize_);
    if (BrushObject) brushRectTransform = BrushObject->GetComponent<Engine::RectTransform>();

    auto* brushRenderer = BrushObject ? BrushObject->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (brushRenderer && brushRenderer->sprite) {
        brushBoundsSize = BoundsSize(*brushRenderer);
    } else if (brushRectTransform) {
        brushBoundsSize = WorldSize(*brushRectTransform);
    } else {
        const glm::vec2 texture = BrushTexture ? glm::vec2(BrushTexture->rect.z, BrushTexture->rect.w) : glm::vec2(0);
        const glm::vec2 brushScale = BrushObject ? glm::vec2(BrushObject->transform().lossyScale()) : glm::vec2(1);
        // Without a measurable brush, its size is worked out from the texture at the picture's
        // pixel density. A picture 200 pixels wide over 4 units has 50 pixels a unit; a brush
        // scale of 2 makes that 25, so a 100-pixel texture counts as 4 units wide. An axis on
        // which the picture has no extent gives 0.
        for (int axis = 0; axis < 2; ++axis) {
            const float pixelsPerUnit = boundsSize[axis] > 0 ? imageSize_[axis] / boundsSize[axis] : 0;
            const float perBrushUnit = pixelsPerUnit / brushScale[axis];
            brushBoundsSize[axis] = perBrushUnit != 0 ? texture[axis] / perBrushUnit : 0;
        }
        Engine::Log::Warning("Can't find Renderer or RectTransform Component!");
    }
}

void TracePainter::CreateRenderTexture() {
    const int quality = int(RenderTextureQuality);
    // The division truncates: a 100 by 50 image at quality 4 gets a 25 by 12 mask. An image too
    // small for one whole pixel on either axis gets none, and RenderTexture stays as it was.
    const int width = int(imageSize_.x / float(quality)), height = int(imageSize_.y / float(quality));
    if (width < 1 || height < 1) return;
    RenderTexture = std::make_shared<Engine::RenderTarget>(
        width, height, Engine::RenderTargetOptions{.format = Engine::PixelFormat::R8, .stencil = false});
    traceBrush.SetMaskTexture(*RenderTexture);
    traceBrushRenderer.SetTexture(RenderTexture.get());
}

void TracePainter::AddToRenderQueue(std::vector<glm::vec2> positions) {
    if (positions.size() < 2) return;
    // Must come before the conversion, which needs the measured bounds, and before the push,
    // because Create empties the queue.
    Prepare();
    for (glm::vec2& p : positions) p = GetDrawPosition(p);
    renderPositionsQueue.push_back(std::move(positions));
}

void TracePainter::Fill() {
    Prepare();
    traceBrushRenderer.Fill();
}

void TracePainter::Clear() { traceBrushRenderer.Clear(); }

glm::vec2 TracePainter::GetDrawPosition(glm::vec2 position) const {
    if (!TraceObject) return glm::vec2(0);
    const Engine::Transform& picture = TraceObject->transform();
    // The inverse transform takes out the picture's position, rotation and scale; multiplying by
    // the scale again leaves an offset in world units along the picture's own axes. For 200 pixels
    // over 4 units at scale 1, a local x of 1 gives 200 * (2 + 1) / 4 = 150. The result is not
    // clamped, so points off the picture fall outside the image.
    const glm::vec2 local(picture.InverseTransformPoint(glm::vec3(position, 0)));
    const glm::vec2 scale(picture.lossyScale());
    glm::vec2 pixel(0);
    for (int axis = 0; axis < 2; ++axis)
        if (boundsSize[axis] != 0)
            pixel[axis] = imageSize_[axis] * (halfBoundsSize[axis] + local[axis] * scale[axis]) / boundsSize[axis];
    return pixel;
}

void TracePainter::LateUpdate() {
    if (Squared(BrushScale - previousBrushScale) >= kSame) {
        traceBrushRenderer.SetBrushScale(BrushScale);
        previousBrushScale = BrushScale;
    }
    if (BrushTexture != previousBrushTexture) {
        traceBrush.SetBrushTexture(BrushTexture);
        previousBrushTexture = BrushTexture;
    }
    // Comes after the two checks above, so that this frame's painting uses the new scale and
    // texture.
    traceBrushRenderer.Update(Engine::Runtime::Current().frameCount());
}

void TracePainter::UpdatePositions() {
    // Leaving here keeps the queue, so polylines added while drawing is off are painted once it is
    // on again.
    if (!canDraw) return;
    // Without a brush object the position never appears to change, and just an UpdateOnce request
    // can paint at it.
    const glm::vec3 brush = BrushObject ? BrushObject->transform().position() : prevBrushObjectPosition;
    if (Squared(brush - prevBrushObjectPosition) < kSame) {
        shouldUpdate = UpdateOnce;
        if (UpdateOnce) OnDraw(brush);
    } else {
        shouldUpdate = true;
        OnDraw(brush);
    }
    prevBrushObjectPosition = brush;

    // Polylines replace movement painting for this pass. An UpdateOnce request is not cleared on
    // this path and waits for a pass with an empty queue. Moving the start to the last end keeps a
    // later movement line from reaching back across the part the polylines covered.
    if (!renderPositionsQueue.empty()) {
        for (const auto& line : renderPositionsQueue) traceBrushRenderer.DrawLines(line);
        renderPositionsQueue.clear();
        if (drawEndPosition) drawStartPosition = *drawEndPosition;
        return;
    }
    // Movement paints when canFillByPositions is set, but OnDraw has run above either way, so the
    // positions stay current while it is off.
    if ((shouldUpdate && canFillByPositions) || UpdateOnce) {
        if (drawEndPosition && Squared(*drawEndPosition - drawStartPosition) < kSame)
            traceBrushRenderer.DrawHole(drawPosition);
        else
            traceBrushRenderer.DrawLine(drawStartPosition, drawEndPosition.value_or(drawStartPosition));
        UpdateOnce = false;
    }
}

// Calls alternate between setting the start and the end. After a reset, a first call at P1 sets
// both ends to P1, which paints a dot; a second at P2 moves the end alone, which paints the line
// from P1 to P2.
void TracePainter::OnDraw(glm::vec2 position) {
    drawPosition = GetDrawPosition(position);
    if (isStartPosition) {
        drawEndPosition = drawEndPosition ? drawStartPosition : drawPosition;
        drawStartPosition = drawPosition;
    } else {
        drawEndPosition = drawPosition;
    }
    isStartPosition = !isStartPosition;
}

void TracePainter::Describe(Engine::Type<TracePainter>& type) {
    // Data refers to the members by these strings, so renaming one breaks existing data.
    // UpdateOnce and the two shaders are not registered here and are set from code.
    type.Field("RenderTextureQuality", &TracePainter::RenderTextureQuality)
        .Field("TraceObject", &TracePainter::TraceObject)
        .Field("BrushObject", &TracePainter::BrushObject)
        .Field("BrushTexture", &TracePainter::BrushTexture)
        .Field("BrushScale", &TracePainter::BrushScale)
        .Field("BrushExtraBounds", &TracePainter::BrushExtraBounds)
        .Field("canDraw", &TracePainter::canDraw)
        .Field("canFillByPositions", &TracePainter::canFillByPositions)
        .Field("setBrushAngleFollowPath", &TracePainter::setBrushAngleFollowPath)
        .Field("brushAngleOffset", &TracePainter::brushAngleOffset)
        .Operation("Fill", &TracePainter::Fill)
        .Operation("Clear", &TracePainter::Clear);
}

}  // namespace Ductra
