/*
 * Turns a line drawing into child parts that are painted separately, and saves and restores the
 * coloured result. Initialisation reads the sprite, finds its regions, builds one part for each
 * over several frames and lays the outlines on top. A part's index then ties together its paint
 * layer, CPU mask, padding, side and rectangle, which sit at the same place in parallel vectors.
 * Presses reach PressPart through the part's input component and either open the layer to brush
 * strokes or start a fill routine. Saving reads the layers back region by region, puts the
 * outlines over them and writes one image.
 */
#include "VexoBase/GameTemplates/Coloring/ColoringMultipleSprites.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Painting/PaintController.h"
#include "Engine/Painting/PaintLayer.h"
#include "Engine/Physics/AlphaOutline.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Scene/Object.h"
#include "Library/Extensions/Extensions.h"
#include "VexoBase/GameTemplates/Coloring/ColoringPictures.h"

namespace VexoBase::Core::GameTemplates::Coloring {
namespace {

constexpr glm::u8vec4 kWhiteKey{255, 255, 255, 255};
constexpr int kWhiteTolerance = 200;
constexpr int kCellAlphaAbove = 254;
constexpr glm::u8vec4 kBlackKey{0, 0, 0, 255};
constexpr int kBlackTolerance = 100;
constexpr glm::u8vec4 kClear{0, 0, 0, 0};
constexpr glm::u8vec4 kOpaqueWhite{255, 255, 255, 255};
// A growing fill starts at this size; the first step is added before anything is drawn.
constexpr float kFirstDabSize = 0.0141844f;
// Roughly the square root of two: a point at most r away along each axis is at most about 1.414 r
// away in a straight line.
constexpr float kDiagonal = 1.414f;
constexpr float kFillMargin = 0.5f;  // world units beyond the farthest corner
constexpr int kPaintFinger = 0;
// The dabs of a fill press, hold and release as this finger, apart from the finger number used to
// finish painting.
constexpr int kBucketFinger = 1;
constexpr float kFullPressure = 1;
// A part's mask: outside its region; inside it but hidden (a restored colour with no alpha); inside and shown.
constexpr std::uint8_t kOutside = 0;
constexpr std::uint8_t kHidden = 1;
constexpr std::uint8_t kShown = 255;

// Compares all four channels, so an invisible colour such as (255, 0, 0, 0) does not count as
// clear. Restoring and saving both rely on that difference.
bool IsClear(glm::u8vec4 c) { return c == kClear; }

// The smallest power of two whose square holds every pixel of the extent around its centre pixel.
int MaskSide(const RegionBounds& b) {
    // The centre is rounded down, so one side can be a pixel longer than the other; the extra
    // pixel covers it. An extent of 5 (six pixels) needs 2 * (3 + 1) = 8, and an extent of 0 needs
    // 2.
    int needed = 1;
    for (int extent : {b.maxX - b.minX, b.maxY - b.minY}) needed = std::max(needed, 2 * ((extent + 1) / 2 + 1));
    int side = 1;
    while (side < needed) side *= 2;
    return side;
}

// Where a region lies in its mask, top row first, cut to the mask.
Engine::PixelRect ExtentInMask(const RegionBounds& b, glm::ivec2 pad, int side, bool empty) {
    if (empty) return {};
    // Columns and rows are inclusive at both ends, hence the + 1 in the sizes. With a side of 8
    // and rows 2 to 7 counted from the bottom, the rectangle starts at row 8 - 1 - 7 = 0 from the
    // top and is 6 high.
    const int left = std::max(0, b.minX - pad.x), right = std::min(side - 1, b.maxX - pad.x);
    const int bottom = std::max(0, b.minY - pad.y), top = std::min(side - 1, b.maxY - pad.y);
    if (right < left || top < bottom) return {};
    return {left, side - 1 - top, right - left + 1, top - bottom + 1};
}

/// Takes the presses and releases of one part.
class ColoringPartInput : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
public:
    Engine::Handle<ColoringMultipleSprites> engine;
    int part = 0;

    void OnPointerDown(Engine::PointerEventData& e) override {
        if (engine) engine->PressPart(part, e.position);
    }
    void OnPointerUp(Engine::PointerEventData&) override {
        if (engine) engine->ReleasePart(part);
    }
};

}  // namespace

glm::ivec2 ColoringMultipleSprites::WorldToTexture(glm::vec2 world, const Engine::SpriteRenderer& renderer) {
    return WorldToPicture(world, renderer);
}

void ColoringMultipleSprites::Awake() {
    _mainCamera = Engine::Camera::main();
    _spriteRenderer = object().GetComponent<Engine::SpriteRenderer>();
}

void ColoringMultipleSprites::Start() {
    if (InitializeOnStart) Initialize();
}

void ColoringMultipleSprites::Initialize() {
    if (loading_) return;
    StartRoutine(InitializeRoutine());
}

void ColoringMultipleSprites::SetIsBucketColoring(bool bucket) {
    // Writing this field alone changes how presses are handled but leaves the paint controller as
    // it was, so a change of mode belongs here.
    _isBucketColoring = bucket;
    Engine::PaintController::Get().enabled = !bucket;
}

bool ColoringMultipleSprites::IsFilling(int part) const {
    // PressPart adds a part only when it is not in the list, so a part appears at most once and
    // BucketFill's single erase ends its entry.
    return std::find(_bucketFillQueue.begin(), _bucketFillQueue.end(), part) != _bucketFillQueue.end();
}

std::string ColoringMultipleSprites::PictureName() const { return _sprite ? _sprite->name() : std::string(); }

void ColoringMultipleSprites::ClearParts() {
    // A save under way still needs the layers, masks and rectangles, so it is completed before
    // they are destroyed.
    FinishSaving();
    for (auto& part : parts_)
        if (part) Engine::Object::DestroyImmediate(part.get());
    if (border_) Engine::Object::DestroyImmediate(border_.get());
    parts_.clear();
    border_ = nullptr;
    _maskTextureReferences.clear();
    maskPixels_.clear();
    _paintManagerReferences.clear();
    _paddings.clear();
    _loadedTexture.clear();
    sides_.clear();
    regionRects_.clear();
    _bucketFillQueue.clear();
    // An engaged filter means the outlines were generated here, so they go with the old picture.
    // An assigned BorderTexture has no filter and survives for the next initialisation.
    if (_filterTexture) {
        _filterTexture->Dispose();
        _filterTexture.reset();
        BorderTexture.reset();
    }
}

Engine::Routine ColoringMultipleSprites::InitializeRoutine() {
    loading_ = true;
    loaded_ = false;
    // This comes before _sprite, width_ and height_ change: a pending save is written here, and it
    // must use the values of the picture it was started for.
    ClearParts();
    _spriteRenderer = object().GetComponent<Engine::SpriteRenderer>();
    _sprite = _spriteRenderer ? _spriteRenderer->sprite : nullptr;
    if (!_sprite || !_sprite->texture) {
        Engine::Log::Error("{}: a colouring picture needs a sprite", object().Path());
        loading_ = false;
        co_return;
    }
    Engine::Image source = ReadSprite(*_sprite);
    width_ = source.width();
    height_ = source.height();
    const float ppu = _sprite->pixelsPerUnit;

    FilterTexture white(source, kWhiteKey, kWhiteTolerance);
    SplitTexture finder(white.pixels(), kCellAlphaAbove);
    std::vector<Region> regions;
    if (UseFixedPoints) {
        for (glm::vec2 point : Points) {
            glm::ivec2 seed = WorldToTexture(point, *_spriteRenderer);
            if (seed.x < 0 || seed.y < 0 || seed.x >= width_ || seed.y >= height_) {
                // An empty region keeps the numbers of the regions after it.
                Engine::Log::Warning("{}: the point ({}, {}) lies outside the picture", object().Path(), point.x,
                                     point.y);
                // Region i belongs to point i, so a bad point still takes up a number.
                regions.emplace_back();
            } else {
                regions.push_back(finder.Split(seed.x, seed.y));
            }
            co_await Engine::NextFrame();
        }
    } else {
        // The search fills a shared vector across frames; it is moved out only after the wait has
        // ended.
        auto found = std::make_shared<std::vector<Region>>();
        co_await finder.AutoSplitAsync(found);
        regions = std::move(*found);
    }

    // An empty result means there is nothing to restore, and the parts start white.
    _loadedTexture = Restore(width_, height_);
    const std::vector<glm::u8vec4>& saved = _loadedTexture;
    // Each pass appends one entry to the parallel vectors. The paint layer is appended last, once
    // it is ready, so PressPart's range check turns away presses on a part that is still being
    // built.
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Region& region = regions[i];
        // An empty region gets the bounds of a single pixel, which gives a side of 2, but an empty
        // rectangle. SaveRegion skips it because of that rectangle.
        RegionBounds b = region.empty() ? RegionBounds{0, 0, 0, 0} : BoundsOf(region, width_);
        const int cx = b.minX + (b.maxX - b.minX) / 2;
        const int cy = b.minY + (b.maxY - b.minY) / 2;
        const int side = MaskSide(b);
        // Picture position minus pad gives the mask position. The centre pixel lands on side / 2,
        // where the part's centred pivot lies, which keeps the child's position and its pixels
        // aligned.
        const glm::ivec2 pad(cx - side / 2, cy - side / 2);
        _paddings.push_back(pad);
        sides_.push_back(side);
        const Engine::PixelRect rect = ExtentInMask(b, pad, side, region.empty());
        regionRects_.push_back(rect);
        // Mask pixel (0, 0) at the bottom-left, in the part's picture's pixels from its bottom-left.
        const glm::ivec2 maskCorner(rect.x, side - rect.y - rect.height);

        // The part's picture starts white, or in its restored colours, inside the region and clear elsewhere; it is
        // needed only until the part's paint layer has copied it. The mask covers the region's extent alone.
        Engine::Image picture(side, side);
        // At least one pixel, so an empty region still gets a valid image and texture.
        Engine::Image mask(std::max(rect.width, 1), std::max(rect.height, 1), Engine::PixelFormat::R8);
        for (int index : region) {
            // Region entries are indices into the picture counted row by row from the bottom: with
            // a width of 100, index 205 is x 5, y 2.
            const int x = index % width_, y = index / width_;
            const int mx = x - pad.x, my = y - pad.y;
            if (mx < 0 || my < 0 || mx >= side || my >= side) continue;
            glm::u8vec4 colour = kOpaqueWhite;
            // A clear saved pixel holds no colour and stays white. One with zero alpha but some
            // other channel set is taken as it is.
            if (!saved.empty() && !IsClear(saved[std::size_t(index)])) colour = saved[std::size_t(index)];
            picture.Set(mx, side - 1 - my, colour);
            // A hidden pixel differs from one outside the region: it is left out of the collider,
            // yet SaveRegion still reads it back.
            mask.Set(mx - maskCorner.x, side - 1 - my - rect.y, glm::u8vec4(colour.a > 0 ? kShown : kHidden));
        }
        auto pictureTexture = Engine::Texture::Create(std::move(picture), {.filter = Engine::TextureFilter::Nearest});
        auto maskTexture = Engine::Texture::Create(mask, {.filter = Engine::TextureFilter::Nearest});
        _maskTextureReferences.push_back(maskTexture);
        maskPixels_.push_back(std::move(mask));

        Engine::Object* part = Engine::Object::Create("Part_" + std::to_string(i), &object());
        // The offset runs from the picture's centre, in world units: with a width of 1000, cx of
        // 300 and 100 pixels per unit, x is (300 - 500) / 100 = -2.
        part->transform().SetLocalPosition(
            glm::vec3((float(cx) - float(width_) * 0.5f) / ppu, (float(cy) - float(height_) * 0.5f) / ppu, 0));
        parts_.emplace_back(part);
        auto* renderer = part->AddComponent<Engine::SpriteRenderer>();
        renderer->sortingLayerName = _spriteRenderer->sortingLayerName;
        // Orders run from 1 in region order, which leaves regions.size() + 1 for the outlines:
        // three parts take 1 to 3 and the border takes 4.
        renderer->sortingOrder = int(i) + 1;
        auto* layer = part->AddComponent<Engine::PaintLayer>();
        layer->objectForPainting = part;
        auto material = std::make_shared<Engine::Material>(Engine::PaintController::Get().regionMaskShader());
        material->SetTexture(MaskTex, maskTexture);
        // The mask texture covers only the region's rectangle, so the shader is also given that
        // rectangle's corner and the side of the whole square.
        material->SetVector(Engine::PaintController::MaskRect,
                            glm::vec4(glm::vec2(maskCorner), float(side), float(side)));
        layer->material = material;
        layer->shaderTextureName = "_MainTex";
        // The collider is shaped from the mask on the CPU (the shown pixels, about the part's centre): added before
        // the sprite, it reads nothing back.
        auto* collider = part->AddComponent<Engine::PolygonCollider2D>();
        const Engine::Image& maskImage = maskPixels_.back();
        const auto outline = Engine::PolygonFromMask(maskImage.data(), maskImage.width(), maskImage.height(),
                                                     maskCorner, glm::vec2(0.5f * float(side)), ppu, kHidden);
        for (std::size_t p = 0; p < outline.size(); ++p) collider->SetPath(int(p), outline[p]);
        renderer->sprite = WholeSprite(pictureTexture, ppu);
        auto* input = part->AddComponent<ColoringPartInput>();
        input->engine = this;
        input->part = int(i);

        Engine::Handle<Engine::PaintLayer> handle(layer);
        // A named awaiter: a temporary one with captures is destroyed twice by some compilers.
        Engine::Until initialized([handle] { return !handle || handle->initialized(); });
        co_await initialized;
        // The part may have been destroyed during the wait, so the handle is tested before the
        // layer is used again.
        if (!handle) co_return;
        pictureTexture.reset();
        // The layer takes input only between a press and its end; PressPart switches it on.
        handle->inputEnabled = false;
        _paintManagerReferences.push_back(handle);
    }

    if (!BorderTexture) {
        // Keeping the filter does more than hold the texture: ClearParts and WriteSave read its
        // presence as the sign of generated outlines.
        _filterTexture.emplace(source, kBlackKey, kBlackTolerance);
        BorderTexture = WholeSprite(_filterTexture->GetTexture(), ppu);
    }
    Engine::Object* border = Engine::Object::Create("Border", &object());
    border_ = border;
    auto* borderRenderer = border->AddComponent<Engine::SpriteRenderer>();
    // A copy, because the scale is changed next and an assigned sprite must keep its own.
    borderRenderer->sprite = std::make_shared<Engine::Sprite>(*BorderTexture);
    // Parts and outlines line up at the picture's own scale.
    borderRenderer->sprite->pixelsPerUnit = ppu;
    borderRenderer->sortingLayerName = _spriteRenderer->sortingLayerName;
    borderRenderer->sortingOrder = int(regions.size()) + 1;

    white.Dispose();
    // The restored colours are in the parts now.
    std::vector<glm::u8vec4>().swap(_loadedTexture);
    // Both flags are set before the event, so a listener can already call SaveTexture or
    // Initialize.
    loading_ = false;
    loaded_ = true;
    OnLoadingComplete();
}

std::vector<glm::u8vec4> ColoringMultipleSprites::Restore(int width, int height) {
    // Each failure below returns an empty vector, so a missing or unreadable save never stops the
    // initialisation.
    auto path = SaveFiles::PathFor(PictureName(), UniqueId);
    if (!path) return {};
    std::error_code error;
    if (!std::filesystem::exists(*path, error)) {
        Engine::Log::Info("Save file not found");
        return {};
    }
    Engine::Log::Info("Save file found at {}", path->string());
    try {
        Engine::Image picture = Engine::Image::Load(path->string());
        // The size must match because region indices are used directly on the result, and the
        // format because BottomUp copies four bytes a pixel.
        if (picture.width() != width || picture.height() != height || picture.format() != Engine::PixelFormat::RGBA8) {
            Engine::Log::Warning("The save file {} is {} x {}, not {} x {}: the page starts white", path->string(),
                                 picture.width(), picture.height(), width, height);
            return {};
        }
        return BottomUp(picture);
    } catch (const std::exception& e) {
        Engine::Log::Warning("The save file {} cannot be read ({}): the page starts white", path->string(), e.what());
        return {};
    }
}

void ColoringMultipleSprites::SaveTexture() {
    if (UniqueId.empty()) {
        Library::Extensions::ObjectExtensions::LogInEditor(this, "Unique id cannot be null", 2);
        return;
    }
    // While parts are being built the layers do not yet cover the regions, and a save would
    // replace the file with an incomplete picture.
    if (!loaded_) {
        Engine::Log::Warning("{}: the picture is not ready to be saved", object().Path());
        return;
    }
    auto path = SaveFiles::PathFor(PictureName(), UniqueId);
    if (!path) return;
    // An earlier save is written out first; replacing save_ would drop it.
    FinishSaving();
    save_ = std::make_unique<SaveJob>();
    save_->path = *path;
    // Clear marks a pixel that no region has filled, which is how SaveRegion decides who may write
    // it.
    save_->picture.assign(std::size_t(width_) * std::size_t(height_), kClear);
    if (isActiveAndEnabled()) {
        StartRoutine(SaveRoutine());
    } else {
        // Without an active component no routine is started, and the whole picture is saved within
        // this call.
        FinishSaving();
    }
}

Engine::Routine ColoringMultipleSprites::SaveRoutine() {
    SaveJob* job = save_.get();
    // FinishSaving can free the job between frames, so the pointer is compared with save_ before
    // anything is read through it. The index lives in the job, which lets FinishSaving go on from
    // the region reached here.
    while (save_.get() == job && job->nextRegion < _paintManagerReferences.size()) {
        SaveRegion(*job, job->nextRegion++);
        co_await Engine::NextFrame();
    }
    if (save_.get() == job) FinishSaving();
}

void ColoringMultipleSprites::FinishSaving() {
    if (!save_) return;
    // Taking the job out first makes Saving() false and turns a further call into a no-op, so one
    // job is written once.
    std::unique_ptr<SaveJob> job = std::move(save_);
    while (job->nextRegion < _paintManagerReferences.size()) SaveRegion(*job, job->nextRegion++);
    WriteSave(*job);
}

void ColoringMultipleSprites::SaveRegion(SaveJob& job, std::size_t region) {
    const Engine::Handle<Engine::PaintLayer>& layer = _paintManagerReferences[region];
    if (!layer) return;
    const int side = sides_[region];
    const Engine::PixelRect rect = regionRects_[region];
    // A layer whose size differs from the recorded side would not line up with the mask, and an
    // empty region has nothing to read.
    if (layer->size() != glm::ivec2(side) || rect.width == 0 || rect.height == 0) return;
    layer->Render();
    // Only the region's extent is read back: the rest of the mask is clear.
    const Engine::Image result = layer->GetResultTexture(rect);
    const Engine::Image& mask = maskPixels_[region];
    const glm::ivec2 pad = _paddings[region];
    for (int row = 0; row < rect.height; ++row) {
        const int maskRow = rect.y + row;  // top row first
        // Turns a top-first mask row into a bottom-first picture row: with a side of 8, mask row 0
        // and pad.y of 10, y is 7 + 10 = 17. The square can reach past the picture's edge, hence
        // the range checks.
        const int y = side - 1 - maskRow + pad.y;
        if (y < 0 || y >= height_) continue;
        for (int column = 0; column < rect.width; ++column) {
            const int c = rect.x + column;
            const int x = c + pad.x;
            if (x < 0 || x >= width_) continue;
            // The CPU mask has the rectangle's size, so row and column index it directly, without
            // rect.x and rect.y.
            if (mask.data()[std::size_t(row) * std::size_t(mask.width()) + std::size_t(column)] == kOutside) continue;
            glm::u8vec4& target = job.picture[std::size_t(x) + std::size_t(y) * std::size_t(width_)];
            // The first region in order keeps a pixel that two masks share.
            if (IsClear(target)) target = result.At(column, row);
        }
    }
}

void ColoringMultipleSprites::WriteSave(SaveJob& job) {
    // The outlines go in after the regions and replace the colours beneath them, as the border is
    // drawn above the parts.
    if (BorderTexture) {
        // Generated outlines are filtered from the picture again: the border filter keeps its texture alone.
        const Engine::Image border = _filterTexture
                                         ? FilterTexture(ReadSprite(*_sprite), kBlackKey, kBlackTolerance).TakePixels()
                                         : ReadSprite(*BorderTexture);
        if (border.width() == width_ && border.height() == height_) {
            const std::vector<glm::u8vec4> outlines = BottomUp(border);
            for (std::size_t i = 0; i < outlines.size(); ++i)
                if (!IsClear(outlines[i])) job.picture[i] = outlines[i];
        } else {
            Engine::Log::Warning("{}: the border is not the picture's size and is left out of the save",
                                 object().Path());
        }
    }
    // A data folder that cannot be written loses the picture, not the game. The folders are made by the write.
    try {
        TopDown(job.picture, width_, height_).Save(job.path.string());
        Engine::Log::Info("File saved at: {}", job.path.string());
    } catch (const std::exception& e) {
        Engine::Log::Error("The picture could not be saved: {}", e.what());
    }
}

// Whichever of these three comes first completes the save; the others find save_ empty and return.
void ColoringMultipleSprites::OnDisable() { FinishSaving(); }
void ColoringMultipleSprites::OnDestroy() { FinishSaving(); }
void ColoringMultipleSprites::OnApplicationQuit() { FinishSaving(); }

void ColoringMultipleSprites::PressPart(int part, glm::vec2 screen) {
    if (part < 0 || part >= int(_paintManagerReferences.size()) || !_paintManagerReferences[std::size_t(part)]) return;
    Engine::PaintLayer& layer = *_paintManagerReferences[std::size_t(part)];
    OnPointerDown(&layer);
    // Opens the layer until the stroke or the fill ends: ReleasePart closes it in brush mode,
    // BucketFill when the fill is complete.
    layer.inputEnabled = true;
    if (_isBucketColoring) {
        if (IsFilling(part)) return;
        // Entered before the routine starts, so a second tap during the fill is turned away.
        _bucketFillQueue.push_back(part);
        StartRoutine(BucketFill(part, screen));
    } else {
        ApplyBrush(layer);
    }
}

void ColoringMultipleSprites::ReleasePart(int part) {
    if (part < 0 || part >= int(_paintManagerReferences.size()) || !_paintManagerReferences[std::size_t(part)]) return;
    Engine::PaintLayer& layer = *_paintManagerReferences[std::size_t(part)];
    OnPointerUp(&layer);
    // In bucket mode lifting the finger ends nothing, since the fill goes on after a short tap.
    if (!_isBucketColoring) {
        layer.inputEnabled = false;
        layer.FinishPainting(kPaintFinger);
    }
}

void ColoringMultipleSprites::ApplyBrush(Engine::PaintLayer& layer) {
    // Runs at a brush press or at the start of a fill, so a changed CurrentBrushData reaches the
    // layer with the next one.
    ApplyBrushData(layer, CurrentBrushData, _isBucketColoring);
}

// Draws one complete press at a fixed spot and renders it before the release. With a gradient and
// no pattern, a second press in the gradient's texture and colour goes on top.
void ColoringMultipleSprites::Dab(Engine::PaintLayer& layer, glm::vec2 screen, float size) {
    layer.brush.size = size;
    layer.DoPress(kBucketFinger, screen, kFullPressure);
    layer.DoHold(kBucketFinger, screen, kFullPressure);
    layer.Render();
    layer.DoRelease(kBucketFinger, screen, kFullPressure);
    const BrushData& brush = CurrentBrushData;
    if (brush.UseGradient && !brush.UsePattern) {
        // The earlier state is put back afterwards, so a fill that has switched recording off
        // keeps it off through its dabs.
        const bool recording = layer.recording();
        layer.SetRecording(false);
        // The gradient grows with the dab up to its own limit: with a GradientSize of 1, a dab of
        // 0.4 gets 0.4 and a dab of 3 gets 1.
        layer.brush.size = std::min(size, brush.GradientSize);
        std::shared_ptr<Engine::Texture> shape = layer.brush.texture;
        layer.brush.texture = brush.GradientBrushTexture;
        layer.brush.color = brush.GradientColor;
        layer.DoPress(kBucketFinger, screen, kFullPressure);
        layer.DoHold(kBucketFinger, screen, kFullPressure);
        layer.Render();
        layer.DoRelease(kBucketFinger, screen, kFullPressure);
        // The next dab sets only the size anew, so the shape and colour must be restored here.
        layer.brush.texture = shape;
        layer.brush.color = brush.BrushColor;
        layer.brush.size = size;
        layer.SetRecording(recording);
    }
}

Engine::Routine ColoringMultipleSprites::BucketFill(int part, glm::vec2 screen) {
    // A copy of the handle, not a reference: ClearParts can empty the vector while this routine
    // waits.
    Engine::Handle<Engine::PaintLayer> layer = _paintManagerReferences[std::size_t(part)];
    ApplyBrush(*layer);
    const Engine::Camera* camera = _mainCamera ? _mainCamera.get() : Engine::Camera::main();
    const glm::vec3 world = camera ? camera->ScreenToWorldPoint(screen, Engine::Screen::size()) : glm::vec3(0);
    auto* renderer = layer->object().GetComponent<Engine::SpriteRenderer>();
    const glm::ivec2 tap = WorldToTexture(glm::vec2(world), *renderer);
    const int n = sides_[std::size_t(part)];
    // The longer distance to an edge on either axis. With n of 256 and a tap at (100, 40) it is
    // 216; at 100 pixels per unit the target is 0.5 + 2.16 * 1.414, about 3.55.
    const int reach = std::max(std::max(tap.x, n - tap.x), std::max(tap.y, n - tap.y));
    const float target = kFillMargin + float(reach) / renderer->sprite->pixelsPerUnit * kDiagonal;
    // With UseSpeed the duration follows from the distance and overwrites the field: a target of 3
    // at speed 2 takes 1.5 seconds. A speed of zero or less gives 0, which fills in one dab.
    if (UseSpeed) FillDuration = FillSpeed > 0 ? target / FillSpeed : 0;

    // Nothing of the growing dab is recorded: the fill is one undo step, recorded when it is complete.
    layer->SetRecording(false);
    float size = kFirstDabSize;
    // An infinite duration would add nothing a frame and the loop would never end, so it also goes
    // straight to the final dab.
    const bool grows = FillDuration > 0 && std::isfinite(FillDuration);
    while (grows && size < target) {
        // Growth follows elapsed time, not frames: a target of 3 over 0.5 seconds adds 0.12 in a
        // frame of 0.02 seconds.
        size += target * Engine::Runtime::Current().deltaTime() / FillDuration;
        Dab(*layer, screen, size);
        co_await Engine::NextFrame();
        // The part may have been destroyed during the frame; the handle is tested before the next
        // dab.
        if (!layer) co_return;
    }
    // Steps rarely land on the target, so the last dab has exactly that size. It is also the only
    // dab when nothing grows.
    Dab(*layer, screen, target);
    layer->SetRecording(true);
    layer->inputEnabled = false;
    layer->FinishPainting(kPaintFinger);
    // Removed last, so the part accepts a new fill only once this one is finished.
    std::erase(_bucketFillQueue, part);
}

void ColoringMultipleSprites::Describe(Engine::Type<ColoringMultipleSprites>& type) {
    // The names are plain strings, so renaming a member in C++ does not change the name it is
    // registered under.
    type.Field("UniqueId", &ColoringMultipleSprites::UniqueId)
        .Field("InitializeOnStart", &ColoringMultipleSprites::InitializeOnStart)
        .Field("UseFixedPoints", &ColoringMultipleSprites::UseFixedPoints)
        .Field("Points", &ColoringMultipleSprites::Points)
        .Field("BorderTexture", &ColoringMultipleSprites::BorderTexture)
        .Field("_isBucketColoring", &ColoringMultipleSprites::_isBucketColoring)
        .Field("UseSpeed", &ColoringMultipleSprites::UseSpeed)
        .Field("FillSpeed", &ColoringMultipleSprites::FillSpeed)
        .Field("FillDuration", &ColoringMultipleSprites::FillDuration)
        .Field("CurrentBrushData", &ColoringMultipleSprites::CurrentBrushData)
        .Event("OnPointerDown", &ColoringMultipleSprites::OnPointerDown)
        .Event("OnPointerUp", &ColoringMultipleSprites::OnPointerUp)
        .Event("OnLoadingComplete", &ColoringMultipleSprites::OnLoadingComplete)
        .Operation("Initialize", &ColoringMultipleSprites::Initialize)
        .Operation("SaveTexture", &ColoringMultipleSprites::SaveTexture)
        .Operation("SetIsBucketColoring", &ColoringMultipleSprites::SetIsBucketColoring);
}

}  // namespace VexoBase::Core::GameTemplates::Coloring
