#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameTemplates/Coloring/BrushData.h"
#include "VexoBase/GameTemplates/Coloring/RegionFinder.h"

namespace Engine {
class Camera;
class PaintLayer;
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace VexoBase::Core::GameTemplates::Coloring {

/// Pixel numbers of one picture (x + y * width, row 0 at the bottom), as a bit for each pixel of the rectangle
/// that holds them.
class PixelSet {
public:
    PixelSet() = default;
    PixelSet(const std::vector<int>& pixels, int width);
    bool contains(int pixel) const;

private:
    int width_ = 1;
    glm::ivec2 low_{0};
    glm::ivec2 size_{0};
    std::vector<bool> bits_;  // row by row from the bottom of the rectangle
};

/// One region of the single-texture engine.
struct MaskData {
    int MaskIndex = -1;
    glm::ivec2 BottomLeft{0};  // inclusive
    glm::ivec2 TopRight{0};    // inclusive
    std::vector<int> WhitePixelsList;
    PixelSet WhitePixelsHashSet;
};

/// The colouring engine that keeps the whole picture in one texture. A press selects the region under the
/// finger and clips the paint board (the first child, with a sprite renderer and a paint layer) to it; the
/// stroke goes into the picture on release. Bucket fills paint on a copy of the board each, up to
/// `MaxConcurrentFillLimit` at once. It saves nothing. Its object needs a collider to take presses.
class ColoringManager : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
public:
    bool UseFixedPoints = false;
    std::vector<glm::vec2> Points;
    bool _isBucketColoring = false;
    bool UseSpeed = false;
    float FillSpeed = 1;
    float FillDuration = 0;  // seconds; a fill with no positive duration completes at once
    int MaxConcurrentFillLimit = 4;
    /// The shader property that clips the paint board to the selected region.
    static inline const std::string MaskTex = "_MaskTex";
    BrushData CurrentBrushData;
    Engine::Event<> OnPointerDownEvent;
    Engine::Event<> OnPointerUpEvent;
    Engine::Event<> OnBucketFillComplete;

    bool IsBucketColoring() const { return _isBucketColoring; }
    /// Also switches the paint controller: on for the brush, off for the bucket.
    void SetIsBucketColoring(bool bucket);
    /// -1 while no region is selected.
    int GetMaskIndex() const { return _currentMaskData ? _currentMaskData->MaskIndex : -1; }
    const std::vector<MaskData>& masks() const { return _maskDataList; }
    /// The coloured picture, top row first.
    const Engine::Image& picture() const { return currentPixels_; }
    glm::ivec2 WorldPositionToTexturePosition(glm::vec2 world) const;

    void Awake() override;
    void Start() override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

    static void Describe(Engine::Type<ColoringManager>& type);

private:
    struct Selection {
        bool changed = false;
        bool missed = false;
    };
    Selection CreateNewMask(glm::ivec2 position);
    /// Takes the layer's colours on the pixels of `region` (none when null), which is what the layer's mask shows.
    void SaveColorToTexture(Engine::PaintLayer& layer, const MaskData* region);
    Engine::PixelRect RectOf(const MaskData& region) const;
    /// A picture of `extent`, which holds the region: opaque white on the region's pixels, clear elsewhere.
    Engine::Image MaskOf(const MaskData& region, const Engine::PixelRect& extent, Engine::PixelFormat format) const;
    void ShowCurrent();
    Engine::Routine BucketFill(glm::ivec2 position);

    Engine::Handle<Engine::Camera> _mainCamera;  // taken on creation
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    Engine::SpriteRenderer* _paintBoardSpriteRenderer = nullptr;
    Engine::Handle<Engine::PaintLayer> _paintManager;
    std::shared_ptr<Engine::Texture> _currentTexture;
    Engine::Image currentPixels_;  // what _currentTexture shows, straight alpha
    std::shared_ptr<Engine::Texture> _originalTexture;
    std::shared_ptr<Engine::Texture> _maskTexture;  // the selected region alone, opaque white
    int _width = 0, _height = 0;
    float pixelsPerUnit_ = 100;
    const MaskData* _currentMaskData = nullptr;
    std::vector<MaskData> _maskDataList;
    std::vector<int> _activeBucketFillIndices;
};

}  // namespace VexoBase::Core::GameTemplates::Coloring

/// Buttons for trying the single-texture engine.
class ColoringTest : public Engine::Component {
public:
    Engine::Handle<VexoBase::Core::GameTemplates::Coloring::ColoringManager> ColoringManager;

    /// 0 red, 1 green, 2 blue; anything else throws std::out_of_range naming "color".
    void ChangeColor(int color);
    void ChangeBrush(int brush);
    void UseTexture();

    static void Describe(Engine::Type<ColoringTest>& type);
};
