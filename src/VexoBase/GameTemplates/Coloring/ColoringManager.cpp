/*
 * Splits a picture into separately paintable regions and writes finished paint back into its
 * pixels. `Awake` reads the sprite's size, then `Start` copies its pixels, finds the regions and
 * readies the board; presses before that do nothing. In brush mode a press aims the shared mask at
 * a region and the release saves the stroke, while in bucket mode a routine grows dabs on a
 * temporary board of its own. Both end in `SaveColorToTexture`, which updates the pixel copy and
 * the shown texture together. Regions are held by pointer, so their list must not change after
 * `Start`.
 */
#include "VexoBase/GameTemplates/Coloring/ColoringManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Painting/PaintController.h"
#include "Engine/Painting/PaintLayer.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/Coloring/ColoringPictures.h"

namespace VexoBase::Core::GameTemplates::Coloring {
namespace {

constexpr glm::u8vec4 kOpaqueWhite{255, 255, 255, 255};
constexpr float kFirstDabSize = 0.0141844f;
constexpr float kDiagonal = 1.414f;
constexpr float kFillMargin = 0.5f;
constexpr int kPaintFinger = 0;

std::shared_ptr<Engine::Texture> Upload(const Engine::Image& straight, Engine::TextureFilter filter) {
    return Engine::Texture::Create(straight, {.filter = filter});
}

// Sends a rectangle of a straight-alpha picture to the texture that shows it: Texture::Update stores what it is
// given, and the renderer blends premultiplied colour.
void UploadPart(Engine::Texture& texture, const Engine::Image& straight, const Engine::PixelRect& rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    // The premultiplying is done on a copy, since the caller's picture has to stay straight for
    // later saves.
    Engine::Image part = straight.SubImage(rect.x, rect.y, rect.width, rect.height);
    part.Premultiply();
    texture.Update(rect, part);
}

}  // namespace

// Keeps bits for the pixels' bounding rectangle alone. With width 10, pixels 23 and 34 lie at (3,
// 2) and (4, 3), so the rectangle starts at (3, 2), measures 2 by 2, and pixel 34 sets bit 1 + 1 *
// 2 = 3.
PixelSet::PixelSet(const std::vector<int>& pixels, int width) : width_(std::max(width, 1)) {
    if (pixels.empty()) return;
    const RegionBounds b = BoundsOf(pixels, width_);
    low_ = {b.minX, b.minY};
    size_ = {b.maxX - b.minX + 1, b.maxY - b.minY + 1};
    bits_.assign(std::size_t(size_.x) * std::size_t(size_.y), false);
    for (int pixel : pixels)
        bits_[std::size_t(pixel % width_ - low_.x) + std::size_t(pixel / width_ - low_.y) * std::size_t(size_.x)] =
            true;
}

// A set with no pixels has size zero, so the range test answers false before `bits_` is read.
bool PixelSet::contains(int pixel) const {
    if (pixel < 0) return false;
    const int x = pixel % width_ - low_.x, y = pixel / width_ - low_.y;
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return false;
    return bits_[std::size_t(x) + std::size_t(y) * std::size_t(size_.x)];
}

// Turns the inclusive bottom-up corners into a top-down rectangle. In a picture 100 high, rows 20
// to 49 from the bottom become y = 100 - 1 - 49 = 50 and height 49 - 20 + 1 = 30.
Engine::PixelRect ColoringManager::RectOf(const MaskData& region) const {
    if (region.WhitePixelsList.empty()) return {};
    return {region.BottomLeft.x, _height - 1 - region.TopRight.y, region.TopRight.x - region.BottomLeft.x + 1,
            region.TopRight.y - region.BottomLeft.y + 1};
}

Engine::Image ColoringManager::MaskOf(const MaskData& region, const Engine::PixelRect& extent,
                                      Engine::PixelFormat format) const {
    // Rows count from the top, the pixels' indices from the bottom.
    Engine::Image mask(extent.width, extent.height, format);
    for (int i : region.WhitePixelsList)
        mask.Set(i % _width - extent.x, _height - 1 - i / _width - extent.y, kOpaqueWhite);
    return mask;
}

void ColoringManager::SetIsBucketColoring(bool bucket) {
    _isBucketColoring = bucket;
    Engine::PaintController::Get().enabled = !bucket;
}

glm::ivec2 ColoringManager::WorldPositionToTexturePosition(glm::vec2 world) const {
    return _spriteRenderer ? WorldToPicture(world, *_spriteRenderer) : glm::ivec2(0);
}

// Size and scale are taken here because `Start` swaps the sprite for one over its own texture.
void ColoringManager::Awake() {
    _mainCamera = Engine::Camera::main();
    _spriteRenderer = object().GetComponent<Engine::SpriteRenderer>();
    if (_spriteRenderer && _spriteRenderer->sprite) {
        _width = _spriteRenderer->sprite->rect.z;
        _height = _spriteRenderer->sprite->rect.w;
        pixelsPerUnit_ = _spriteRenderer->sprite->pixelsPerUnit;
    }
}

void ColoringManager::Start() {
    if (!_spriteRenderer || !_spriteRenderer->sprite || object().childCount() == 0) {
        Engine::Log::Error("{}: the single-texture colouring needs a picture and a paint board", object().Path());
        return;
    }
    Engine::Object* board = object().child(0);
    _paintBoardSpriteRenderer = board->GetComponent<Engine::SpriteRenderer>();
    _paintManager = board->GetComponent<Engine::PaintLayer>();
    if (!_paintBoardSpriteRenderer || !_paintManager) {
        Engine::Log::Error("{}: the paint board needs a sprite renderer and a paint layer", object().Path());
        return;
    }
    Engine::PaintController& controller = Engine::PaintController::Get();
    if (!_isBucketColoring) controller.enabled = true;

    currentPixels_ = ReadSprite(*_spriteRenderer->sprite);
    _currentTexture = Upload(currentPixels_, Engine::TextureFilter::Linear);
    _originalTexture = Upload(currentPixels_, Engine::TextureFilter::Nearest);
    _maskTexture = Upload(Engine::Image(_width, _height), Engine::TextureFilter::Nearest);
    _spriteRenderer->sprite = WholeSprite(_currentTexture, pixelsPerUnit_);

    std::vector<Region> regions;
    if (UseFixedPoints) {
        ImageProcessor finder(currentPixels_);
        for (glm::vec2 point : Points) {
            glm::ivec2 seed = WorldPositionToTexturePosition(point);
            if (seed.x < 0 || seed.y < 0 || seed.x >= _width || seed.y >= _height) {
                Engine::Log::Warning("{}: the point ({}, {}) lies outside the picture", object().Path(), point.x,
                                     point.y);
                // An empty region keeps the later ones at the index of their point; no pixel ever
                // matches it.
                regions.emplace_back();
            } else {
                regions.push_back(finder.FindContinuousPixels(seed.x, seed.y));
            }
        }
    } else {
        ImageProcessor finder(currentPixels_, regions);
    }
    _maskDataList.reserve(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i) {
        MaskData data;
        data.MaskIndex = int(i);
        RegionBounds b = BoundsOf(regions[i], _width);
        data.BottomLeft = {b.minX, b.minY};
        data.TopRight = {b.maxX, b.maxY};
        // Built before the move below, which takes away the list it reads.
        data.WhitePixelsHashSet = PixelSet(regions[i], _width);
        data.WhitePixelsList = std::move(regions[i]);
        _maskDataList.push_back(std::move(data));
    }

    if (!_paintManager->material) {
        _paintManager->material = std::make_shared<Engine::Material>(controller.alphaMaskShader());
    }
    _paintManager->material->SetTexture(MaskTex, _maskTexture);
    _paintManager->shaderTextureName = "_MainTex";
    ShowCurrent();
}

void ColoringManager::ShowCurrent() {
    _paintBoardSpriteRenderer->sprite = _spriteRenderer->sprite;
    _paintManager->Init();
}

// Selects the region under a pixel and redraws the shared mask for it. `changed` means the mask
// was redrawn, `missed` that no region or more than one holds the pixel, and neither flag that the
// region was selected already. A miss keeps the earlier selection and its mask.
ColoringManager::Selection ColoringManager::CreateNewMask(glm::ivec2 p) {
    const int index = p.x + p.y * _width;
    // Checked apart from the number, which wraps: at width 10, (12, 1) gives 22, the number of (2,
    // 2).
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < _width && p.y < _height;
    if (_currentMaskData && inside && _currentMaskData->WhitePixelsHashSet.contains(index)) return {false, false};
    const MaskData* found = nullptr;
    int matches = 0;
    for (const MaskData& m : _maskDataList) {
        if (!inside || p.x < m.BottomLeft.x || p.y < m.BottomLeft.y || p.x > m.TopRight.x || p.y > m.TopRight.y) {
            continue;
        }
        if (m.WhitePixelsHashSet.contains(index)) {
            found = &m;
            ++matches;
        }
    }
    if (matches != 1) {
        Engine::Log::Info("No white pixels found");
        return {false, true};
    }
    // The mask holds the selected region alone: only the two regions' extent changes, to the new region's pixels.
    const MaskData* previous = _currentMaskData;
    _currentMaskData = found;
    const Engine::PixelRect changed = Engine::Union(RectOf(*found), previous ? RectOf(*previous) : Engine::PixelRect{});
    _maskTexture->Update(changed, MaskOf(*found, changed, Engine::PixelFormat::RGBA8));
    return {true, false};
}

void ColoringManager::OnPointerDown(Engine::PointerEventData& e) {
    if (!_paintManager) return;
    // The camera from creation may be gone, so the current main one is tried, and without either
    // the event's own world position is used.
    const Engine::Camera* camera = _mainCamera ? _mainCamera.get() : Engine::Camera::main();
    const glm::vec3 world = camera ? camera->ScreenToWorldPoint(e.position, Engine::Screen::size()) : e.worldPosition;
    const glm::ivec2 position = WorldPositionToTexturePosition(glm::vec2(world));
    if (_isBucketColoring) {
        StartRoutine(BucketFill(position));
    } else {
        Selection selection = CreateNewMask(position);
        if (selection.changed) _paintManager->material->SetTexture(MaskTex, _maskTexture);
        _paintManager->Init();
        ApplyBrushData(*_paintManager, CurrentBrushData, false);
    }
    OnPointerDownEvent();
}

// The event comes first, so its listeners still see the picture without this stroke.
void ColoringManager::OnPointerUp(Engine::PointerEventData&) {
    OnPointerUpEvent();
    if (!_isBucketColoring && _paintManager) {
        _paintManager->FinishPainting(kPaintFinger);
        SaveColorToTexture(*_paintManager, _currentMaskData);
    }
}

// Copies paint from the board or from a fill's copy into the picture. If the layer's size differs
// from the picture's, no pixel changes, but the board is still set up again.
void ColoringManager::SaveColorToTexture(Engine::PaintLayer& layer, const MaskData* region) {
    layer.Render();
    // Only the region's extent can take paint: the mask is clear everywhere else.
    const Engine::PixelRect rect = region ? RectOf(*region) : Engine::PixelRect{};
    if (layer.size() == glm::ivec2(_width, _height) && rect.width > 0 && rect.height > 0) {
        const Engine::Image result = layer.GetResultTexture(rect);
        const std::size_t stride = std::size_t(_width) * 4;
        for (int row = 0; row < rect.height; ++row) {
            // Back to a row from the bottom, as the region's numbers need: with height 100 and
            // rect.y 50, row 0 is y = 49.
            const int y = _height - 1 - (rect.y + row);
            const std::uint8_t* from = result.data() + std::size_t(row) * std::size_t(rect.width) * 4;
            std::uint8_t* to = currentPixels_.data() + std::size_t(rect.y + row) * stride + std::size_t(rect.x) * 4;
            // The extent can also cover pixels of other regions, which may have been painted since
            // this layer started; the test keeps their colours.
            for (int column = 0; column < rect.width; ++column, from += 4, to += 4)
                if (region->WhitePixelsHashSet.contains(rect.x + column + y * _width)) std::copy(from, from + 4, to);
        }
        UploadPart(*_currentTexture, currentPixels_, rect);
    }
    ShowCurrent();
}

// Fills the region under the press with dabs that grow over several frames. Other presses run
// during its waits, so it watches its copy through handles and keeps its own reference to the
// region.
Engine::Routine ColoringManager::BucketFill(glm::ivec2 position) {
    Selection selection = CreateNewMask(position);
    if (selection.missed || !_currentMaskData) co_return;
    const MaskData& region = *_currentMaskData;
    const int r = region.MaskIndex;
    // A region that is still filling takes no second fill, and at the limit further presses are
    // dropped, not queued.
    if (std::find(_activeBucketFillIndices.begin(), _activeBucketFillIndices.end(), r) !=
            _activeBucketFillIndices.end() ||
        int(_activeBucketFillIndices.size()) >= MaxConcurrentFillLimit) {
        co_return;
    }
    // Entered before the first wait, so a press during that wait already finds the region busy.
    _activeBucketFillIndices.push_back(r);
    if (selection.changed) _paintManager->material->SetTexture(MaskTex, _maskTexture);

    // The fill's own mask: the region's pixels, over its extent alone.
    const Engine::PixelRect extent = RectOf(region);
    // The shared mask may move to another region while this fill runs, so the fill clips with a
    // texture of its own.
    auto ownMaskTexture = Upload(MaskOf(region, extent, Engine::PixelFormat::R8), Engine::TextureFilter::Nearest);
    Engine::Object* board = &_paintManager->object();
    Engine::Object* copy = Engine::Object::Create("PaintBoard Copy", &object());
    copy->transform().SetLocalPosition(board->transform().localPosition());
    copy->transform().SetLocalRotation(board->transform().localRotation());
    copy->transform().SetLocalScale(board->transform().localScale());
    Engine::Handle<Engine::Object> copyHandle(copy);
    auto* renderer = copy->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = _paintBoardSpriteRenderer->sprite;
    renderer->sortingLayerName = _paintBoardSpriteRenderer->sortingLayerName;
    renderer->sortingOrder = _paintBoardSpriteRenderer->sortingOrder + 1;
    auto* layer = copy->AddComponent<Engine::PaintLayer>();
    layer->objectForPainting = copy;
    auto material = std::make_shared<Engine::Material>(Engine::PaintController::Get().regionMaskShader());
    material->SetTexture(MaskTex, ownMaskTexture);
    // Tells the shader where the small mask sits: the region's bottom-left corner, then the size
    // of the full picture.
    material->SetVector(Engine::PaintController::MaskRect,
                        glm::vec4(region.BottomLeft.x, region.BottomLeft.y, _width, _height));
    layer->material = material;
    layer->shaderTextureName = "_MainTex";
    layer->inputEnabled = false;
    layer->maxRecordedStates = 0;  // the copy goes when the fill is committed
    Engine::Handle<Engine::PaintLayer> fill(layer);
    // A named awaiter: a temporary one with captures is destroyed twice by some compilers.
    Engine::Until initialized([fill] { return !fill || fill->initialized(); });
    co_await initialized;
    if (!fill) co_return;

    ApplyBrushData(*fill, CurrentBrushData, true);
    // For corners (10, 20) and (30, 60) and a press at (12, 55), reachY = 40 + |55 - 40| = 55 and
    // reachX = 20 + |12 - 20| = 28. At 100 pixels per unit the target is 55 / 100 * 1.414 = 0.778,
    // enough to pass the farthest corner, and the limit is 1.278.
    const int h = region.TopRight.y - region.BottomLeft.y;
    const int w = region.TopRight.x - region.BottomLeft.x;
    const int reachY = h + std::abs(position.y - (region.BottomLeft.y + h / 2));
    const int reachX = w + std::abs(position.x - (region.BottomLeft.x + w / 2));
    const float target = float(std::max(reachX, reachY)) / pixelsPerUnit_ * kDiagonal;
    const float limit = target + kFillMargin;
    // In speed mode the duration follows from the size: a limit of 1.278 at speed 5 gives about
    // 0.26 seconds. A speed of zero or less gives an instant fill.
    if (UseSpeed) FillDuration = FillSpeed > 0 ? limit / FillSpeed : 0;
    // An infinite duration would add nothing per frame, and the loop would never end.
    const bool grows = FillDuration > 0 && std::isfinite(FillDuration);
    float size = grows ? kFirstDabSize : limit;
    // A snapshot, so picking another brush during the fill leaves its dabs as they started.
    const BrushData brush = CurrentBrushData;
    const glm::vec2 at(position);
    do {
        // With target 0.778, a duration of 1 second and a frame of 0.02 seconds, a pass adds about
        // 0.016. The growth comes before the dab, so the last dab drawn has reached the limit.
        if (grows) size += target * Engine::Runtime::Current().deltaTime() / FillDuration;
        fill->brush.size = size;
        fill->DrawPoint(at, 1, kPaintFinger);
        fill->FinishPainting(kPaintFinger);
        // The second dab borrows the layer's brush, so shape, colour and size are put back for the
        // next pass.
        if (!brush.UsePattern && brush.UseGradient) {
            fill->brush.size = std::min(size, brush.GradientSize);
            std::shared_ptr<Engine::Texture> shape = fill->brush.texture;
            fill->brush.texture = brush.GradientBrushTexture;
            fill->brush.color = brush.GradientColor;
            fill->DrawPoint(at, 1, kPaintFinger);
            fill->FinishPainting(kPaintFinger);
            fill->brush.texture = shape;
            fill->brush.color = brush.BrushColor;
            fill->brush.size = size;
        }
        if (!grows) break;
        co_await Engine::NextFrame();
        if (!fill) co_return;
    } while (size < limit);

    // Saves to the region it began with, as a later press may have moved `_currentMaskData`.
    SaveColorToTexture(*fill, &region);
    // Raised once the picture has been saved, while the region still counts as busy.
    OnBucketFillComplete();
    Engine::Object::Destroy(copyHandle.get());
    std::erase(_activeBucketFillIndices, r);
}

void ColoringManager::Describe(Engine::Type<ColoringManager>& type) {
    type.Field("UseFixedPoints", &ColoringManager::UseFixedPoints)
        .Field("Points", &ColoringManager::Points)
        .Field("_isBucketColoring", &ColoringManager::_isBucketColoring)
        .Field("UseSpeed", &ColoringManager::UseSpeed)
        .Field("FillSpeed", &ColoringManager::FillSpeed)
        .Field("FillDuration", &ColoringManager::FillDuration)
        .Field("MaxConcurrentFillLimit", &ColoringManager::MaxConcurrentFillLimit)
        .Field("CurrentBrushData", &ColoringManager::CurrentBrushData)
        .Event("OnPointerDownEvent", &ColoringManager::OnPointerDownEvent)
        .Event("OnPointerUpEvent", &ColoringManager::OnPointerUpEvent)
        .Event("OnBucketFillComplete", &ColoringManager::OnBucketFillComplete)
        .Operation("SetIsBucketColoring", &ColoringManager::SetIsBucketColoring);
}

}  // namespace VexoBase::Core::GameTemplates::Coloring

namespace {
constexpr float kTestBrushSize = 0.5f;
}

void ColoringTest::ChangeColor(int color) {
    auto& brush = ColoringManager->CurrentBrushData;
    brush.BrushSize = kTestBrushSize;
    switch (color) {
        case 0: brush.BrushColor = {1, 0, 0, 1}; break;
        case 1: brush.BrushColor = {0, 1, 0, 1}; break;
        case 2: brush.BrushColor = {0, 0, 1, 1}; break;
        default: throw std::out_of_range("color");
    }
    // `ApplyBrushData` looks at this flag before the colour's own path, so a plain colour needs it
    // cleared.
    brush.UsePattern = false;
}

void ColoringTest::ChangeBrush(int brush) { ColoringManager->SetIsBucketColoring(brush == 1); }

void ColoringTest::UseTexture() {
    // The pattern's texture and scale stay as the brush already has them.
    ColoringManager->CurrentBrushData.BrushColor = {1, 1, 1, 1};
    ColoringManager->CurrentBrushData.UsePattern = true;
}

void ColoringTest::Describe(Engine::Type<ColoringTest>& type) {
    type.Field("ColoringManager", &ColoringTest::ColoringManager)
        .Operation("ChangeColor", &ColoringTest::ChangeColor)
        .Operation("ChangeBrush", &ColoringTest::ChangeBrush)
        .Operation("UseTexture", &ColoringTest::UseTexture);
}
