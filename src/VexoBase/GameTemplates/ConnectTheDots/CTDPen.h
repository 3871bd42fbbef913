#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/LineRenderer.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/GameUtils/Scripts/Basic/HoverAction/TimerHoverAction.h"

namespace VexoBase::GameUtils::Connect_The_Dots::Scripts {

/// The pen of connect-the-dots: a hover tool whose timer connects the dot under it. It draws the polyline through
/// the connected dots, a line from the last of them to itself, and shines along each new segment.
class CTDPen : public VexoBase::GameUtils::Scripts::Basic::Draggable {
public:
    static constexpr float kShineShrink = 0.7f;       // of a segment, taken off each end before the shines
    static constexpr float kMinShineLength = 0.5f;    // shorter middles get no shine
    static constexpr float kSingleShineLength = 4;    // up to this, one shine at a random point
    static constexpr float kShineSpacing = 2.5f;      // longer middles get one shine every this many units
    static constexpr float kLineFadeDuration = 0.6f;  // seconds

    Engine::Handle<Engine::LineRenderer> completedLineRenderer;
    Engine::Handle<Engine::LineRenderer> currentLineRenderer;
    std::vector<glm::vec3> completedPositions;
    std::vector<std::shared_ptr<Engine::Template>> _shineForLinerendererLst;
    Engine::Handle<VexoBase::GameUtils::Scripts::Basic::HoverAction::TimerHoverAction> hoverAction;

    void Awake() override;
    void Update() override;

    /// Hides both lines and fades them back in after `initialDelay` seconds.
    void RendererInit(float initialDelay);
    void AddCompletedPosition(glm::vec3 point);
    /// Shines on the middle of the segment from `point2` (older) to `point1` (newer).
    void AddShineBetweenPositions(glm::vec3 point1, glm::vec3 point2);

    static void Describe(Engine::Type<CTDPen>& type);

private:
    /// Moves both points towards each other by `percentage` of their distance each, so that they cross.
    static void DecreaseDistanceBetweenVectorsByPercentage(glm::vec3& point1, glm::vec3& point2, float percentage);
};

}  // namespace VexoBase::GameUtils::Connect_The_Dots::Scripts
