#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameTemplates/Coloring/BrushData.h"
#include "VexoBase/GameTemplates/Coloring/FilterTexture.h"
#include "VexoBase/GameTemplates/Coloring/RegionFinder.h"

namespace Engine {
class Camera;
class Object;
class PaintLayer;
class Sprite;
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace VexoBase::Core::GameTemplates::Coloring {

/// Makes the line drawing on its object's sprite colourable. Initialising finds the picture's regions and
/// builds a child "Part_<i>" for each (its mask as sprite, a paint layer clipped to the mask, a collider
/// shaped by it and pointer handlers), and a "Border" child with the outlines above them. Parts are coloured
/// with the brush (the paint controller's strokes) or the bucket (a dab that grows from the tap until the
/// part is full; one undo step). The coloured picture is kept in the data folder under
/// "SaveFiles/<sprite name>/<UniqueId>.png" and restored at the next initialisation. A save under way is
/// finished before the component goes or the app quits.
class ColoringMultipleSprites : public Engine::Component {
public:
    std::string UniqueId;  // empty: never saved
    bool InitializeOnStart = true;
    bool UseFixedPoints = false;
    std::vector<glm::vec2> Points;                  // world points, one region each, in order
    std::shared_ptr<Engine::Sprite> BorderTexture;  // the outlines; made from the picture when empty
    bool _isBucketColoring = false;
    bool UseSpeed = false;
    float FillSpeed = 1;     // brush size units a second
    float FillDuration = 0;  // seconds; a fill with no positive duration completes at once
    BrushData CurrentBrushData;
    Engine::Event<Engine::PaintLayer*> OnPointerDown;
    Engine::Event<Engine::PaintLayer*> OnPointerUp;
    Engine::Event<> OnLoadingComplete;
    /// The shader property that clips a part's paint to its mask.
    static inline const std::string MaskTex = "_MaskTex";

    /// Starts the initialisation unless one is running; a later one replaces the parts of the first.
    void Initialize();
    /// Starts saving, one region a frame.
    void SaveTexture();
    /// Finishes a save under way at once.
    void FinishSaving();

    bool IsBucketColoring() const { return _isBucketColoring; }
    /// Also switches the paint controller: on for the brush, off for the bucket.
    void SetIsBucketColoring(bool bucket);
    bool Loading() const { return loading_; }
    bool Loaded() const { return loaded_; }
    bool Saving() const { return save_ != nullptr; }

    static glm::ivec2 WorldToTexture(glm::vec2 world, const Engine::SpriteRenderer& renderer);

    /// The parts' paint layers, in region order.
    const std::vector<Engine::Handle<Engine::PaintLayer>>& paintLayers() const { return _paintManagerReferences; }
    int regionCount() const { return int(_paintManagerReferences.size()); }
    /// The picture position of mask pixel (0, 0) of each region.
    const std::vector<glm::ivec2>& paddings() const { return _paddings; }
    /// Whether a bucket fill of that part is running.
    bool IsFilling(int part) const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    static void Describe(Engine::Type<ColoringMultipleSprites>& type);

    /// Called by a part's pointer handler.
    void PressPart(int part, glm::vec2 screen);
    void ReleasePart(int part);

private:
    struct SaveJob {
        std::filesystem::path path;
        std::vector<glm::u8vec4> picture;  // W x H, row 0 at the bottom
        std::size_t nextRegion = 0;
    };

    Engine::Routine InitializeRoutine();
    Engine::Routine SaveRoutine();
    Engine::Routine BucketFill(int part, glm::vec2 screen);
    void ApplyBrush(Engine::PaintLayer& layer);
    void Dab(Engine::PaintLayer& layer, glm::vec2 screen, float size);
    void ClearParts();
    std::vector<glm::u8vec4> Restore(int width, int height);
    void SaveRegion(SaveJob& job, std::size_t region);
    void WriteSave(SaveJob& job);
    std::string PictureName() const;

    Engine::Handle<Engine::Camera> _mainCamera;  // taken on creation
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    std::shared_ptr<Engine::Sprite> _sprite;
    int width_ = 0, height_ = 0;
    std::optional<FilterTexture> _filterTexture;  // the generated border
    std::vector<glm::u8vec4> _loadedTexture;      // the restored picture, row 0 at the bottom, while the parts are made
    std::vector<std::shared_ptr<Engine::Texture>> _maskTextureReferences;
    std::vector<Engine::Image>
        maskPixels_;  // the masks on the CPU (one byte a pixel of the region's extent), for saving
    std::vector<Engine::Handle<Engine::PaintLayer>> _paintManagerReferences;
    std::vector<glm::ivec2> _paddings;
    std::vector<int> sides_;
    std::vector<Engine::PixelRect> regionRects_;  // each region's extent in its mask, top row first
    std::vector<int> _bucketFillQueue;            // parts whose fill is running
    std::vector<Engine::Handle<Engine::Object>> parts_;
    Engine::Handle<Engine::Object> border_;
    std::unique_ptr<SaveJob> save_;
    bool loading_ = false;
    bool loaded_ = false;
};

}  // namespace VexoBase::Core::GameTemplates::Coloring
