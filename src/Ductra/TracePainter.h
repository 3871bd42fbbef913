#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "Ductra/TraceBrush.h"
#include "Ductra/TraceBrushRenderer.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
class RenderTarget;
class Shader;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Ductra {

/// Reveals the figure's picture where the brush has passed: world positions of the brush's path become picture
/// pixels, and the brush is stamped along them into a one-channel mask (0 hidden, 1 shown) that the picture is
/// drawn through. Paints late in each frame, after the pointer handling has queued the frame's polylines.
class TracePainter : public Engine::Component {
public:
    /// Divides both the mask's resolution and the stamp density.
    enum class Quality { High = 1, Medium = 2, Low = 4 };

    Quality RenderTextureQuality = Quality::High;
    /// The mask; made when the painter first becomes active.
    std::shared_ptr<Engine::RenderTarget> RenderTexture;
    /// The picture: a sprite renderer or a UI image, whose material becomes the mask material.
    Engine::Handle<Engine::Object> TraceObject;
    /// The brush the finger drags.
    Engine::Handle<Engine::Object> BrushObject;
    std::shared_ptr<Engine::Sprite> BrushTexture;  // stamped into the mask
    glm::vec2 BrushScale{1, 1};
    glm::vec2 BrushExtraBounds{0, 0};  // added to the brush's hit area
    /// The engine's sprite shader and alpha-mask shader when empty.
    std::shared_ptr<Engine::Shader> BrushShader;
    std::shared_ptr<Engine::Shader> MaskShader;

    /// A one-shot request to paint at the brush although it has not moved.
    bool UpdateOnce = false;

    bool CanDraw() const { return canDraw; }
    /// Switching off also resets the pairing of movement painting.
    void SetCanDraw(bool value);
    bool CanFillByPositions() const { return canFillByPositions; }
    void SetCanFillByPositions(bool value);
    bool SetBrushAngleFollowPath() const { return setBrushAngleFollowPath; }
    void SetSetBrushAngleFollowPath(bool value) { setBrushAngleFollowPath = value; }
    float BrushAngleOffset() const { return brushAngleOffset; }
    void SetBrushAngleOffset(float degrees) { brushAngleOffset = degrees; }
    glm::vec2 BrushBoundsSize() const { return brushBoundsSize; }
    /// The brush's UI rectangle, or null for a brush that is not UI.
    Engine::RectTransform* BrushRectTransform() const { return brushRectTransform.get(); }
    /// Whether the picture is a UI rectangle under a screen-overlay canvas.
    bool IsCanvasOverlay() const { return isCanvasOverlay; }

    /// Queues a polyline of world points (two or more) to be stamped at the next paint.
    void AddToRenderQueue(std::vector<glm::vec2> positions);
    /// The whole picture shows, at once.
    void Fill();
    /// The whole picture hides at the start of the next paint.
    void Clear();

    /// World position to picture pixels, taking the picture's pivot to be its centre.
    glm::vec2 GetDrawPosition(glm::vec2 position) const;
    glm::vec2 imageSize() const { return imageSize_; }
    TraceBrushRenderer& brushRenderer() { return traceBrushRenderer; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void Describe(Engine::Type<TracePainter>& type);

private:
    void Create();
    void Prepare();
    void GetBounds();
    void CreateRenderTexture();
    void UpdatePositions();
    void OnDraw(glm::vec2 position);

    bool canDraw = true;
    bool canFillByPositions = false;
    bool setBrushAngleFollowPath = false;
    float brushAngleOffset = 0;  // degrees

    bool isCanvasOverlay = false;
    glm::vec2 brushBoundsSize{0};
    TraceBrush traceBrush;
    TraceBrushRenderer traceBrushRenderer;
    Engine::SpriteRenderer* traceRenderer = nullptr;
    Engine::Handle<Engine::RectTransform> rectTransform;  // the picture's, when it is UI
    Engine::Handle<Engine::RectTransform> brushRectTransform;
    std::shared_ptr<Engine::Sprite> previousBrushTexture;
    glm::vec2 previousBrushScale{1};
    std::vector<std::vector<glm::vec2>> renderPositionsQueue;
    glm::vec2 boundsSize{0}, halfBoundsSize{0};
    glm::vec3 prevBrushObjectPosition{0};
    glm::vec2 imageSize_{0};
    glm::vec2 drawStartPosition{0};
    std::optional<glm::vec2> drawEndPosition;
    glm::vec2 drawPosition{0};
    bool shouldUpdate = false;
    bool isStartPosition = true;
    bool created_ = false;
    bool prepared_ = false;
};

}  // namespace Ductra
