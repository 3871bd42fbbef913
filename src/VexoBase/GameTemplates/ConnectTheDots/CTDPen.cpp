/*
 * Keeps two lines in step with the pen and scatters shines along each finished segment.
 * `completedPositions` is the shared state: `AddCompletedPosition` appends to it, mirrors the
 * point into the completed line and starts the shines, while `Update` reads its last entry each
 * frame to anchor the line that trails to the pen. Either renderer may be absent; the code then
 * skips that line.
 */
#include "VexoBase/GameTemplates/ConnectTheDots/CTDPen.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"

namespace VexoBase::GameUtils::Connect_The_Dots::Scripts {
namespace {

// Below this distance two points count as the same, which keeps the division by the length away
// from zero.
constexpr float kNoLength = 0.00001f;
constexpr glm::vec4 kClear{0, 0, 0, 0};

void FadeLineIn(Engine::LineRenderer& line, float delay) {
    // The target colours are read before the line is cleared; read afterwards, the fade would run
    // from clear to clear.
    const glm::vec4 start = line.startColor, end = line.endColor;
    line.startColor = kClear;
    line.endColor = kClear;
    Engine::LineRenderer* l = &line;
    Engine::Tweens::To<glm::vec4>(
        line, [l] { return glm::vec4(l->startColor); }, [l](const glm::vec4& c) { l->startColor = c; }, start,
        CTDPen::kLineFadeDuration)
        .SetDelay(delay);
    Engine::Tweens::To<glm::vec4>(
        line, [l] { return glm::vec4(l->endColor); }, [l](const glm::vec4& c) { l->endColor = c; }, end,
        CTDPen::kLineFadeDuration)
        .SetDelay(delay);
}

}  // namespace

void CTDPen::Awake() {
    Draggable::Awake();
    if (currentLineRenderer) currentLineRenderer->SetPositionCount(2);
    hoverAction = object().GetComponent<VexoBase::GameUtils::Scripts::Basic::HoverAction::TimerHoverAction>();
}

void CTDPen::Update() {
    // Until the first dot is connected there is no anchor, so the line's two points are left
    // untouched.
    if (!currentLineRenderer || completedPositions.empty()) return;
    currentLineRenderer->SetPosition(0, completedPositions.back());
    currentLineRenderer->SetPosition(1, transform().position());
}

void CTDPen::RendererInit(float initialDelay) {
    if (completedLineRenderer) FadeLineIn(*completedLineRenderer, initialDelay);
    if (currentLineRenderer) FadeLineIn(*currentLineRenderer, initialDelay);
}

void CTDPen::AddCompletedPosition(glm::vec3 point) {
    completedPositions.push_back(point);
    if (completedLineRenderer) {
        // The count grows first, so that the index written next exists.
        completedLineRenderer->SetPositionCount(int(completedPositions.size()));
        completedLineRenderer->SetPosition(int(completedPositions.size()) - 1, point);
    }
    if (completedPositions.size() >= 2)
        AddShineBetweenPositions(completedPositions.back(), completedPositions[completedPositions.size() - 2]);
}

// With 0.7, points at x = 10 and x = 0 become 3 and 7: they swap sides, and 0.4 of the length lies
// between them. Coinciding points stay put, as the direction is then zero.
void CTDPen::DecreaseDistanceBetweenVectorsByPercentage(glm::vec3& point1, glm::vec3& point2, float percentage) {
    const float length = glm::distance(point1, point2);
    const glm::vec3 unit = length > kNoLength ? (point1 - point2) / length : glm::vec3(0);
    point1 -= unit * (percentage * length);
    point2 += unit * (percentage * length);
}

void CTDPen::AddShineBetweenPositions(glm::vec3 point1, glm::vec3 point2) {
    DecreaseDistanceBetweenVectorsByPercentage(point1, point2, kShineShrink);
    const glm::vec3 d = point1 - point2;
    const float length = glm::length(d);
    // As the middle is 0.4 of the segment, segments shorter than 1.25 units get no shine.
    if (length < kMinShineLength || _shineForLinerendererLst.empty()) return;
    std::vector<glm::vec3> at;
    if (length <= kSingleShineLength) {
        at.push_back(point2 + d * Engine::Random::Shared().Range(0.0f, 1.0f));
    } else {
        // A 20 unit segment leaves a middle of 8, so n is 3 and the shines sit at 0, 1/3 and 2/3
        // of it. The length exceeds 4 here, so n is at least 1.
        const int n = int(length / kShineSpacing);
        for (int i = 0; i < n; ++i) at.push_back(point2 + d * (float(i) / float(n)));
    }
    // Shines become siblings of the pen, not its children, so they do not move along with it.
    Engine::Object* parent = object().parent();
    for (const glm::vec3& p : at) {
        const auto& shine = _shineForLinerendererLst[std::size_t(
            Engine::Random::Shared().Range(0, int(_shineForLinerendererLst.size())))];
        if (!shine || !shine->data) continue;
        Engine::Object* made = Engine::Loader::Instantiate(*shine->data, nullptr, Engine::Loader::DefaultEnvironment());
        made->transform().SetPosition(p);
        made->transform().SetRotation(glm::quat(1, 0, 0, 0));
        if (parent) made->SetParent(parent, true);
    }
}

void CTDPen::Describe(Engine::Type<CTDPen>& type) {
    type.Base<VexoBase::GameUtils::Scripts::Basic::Draggable>()
        .Field("completedLineRenderer", &CTDPen::completedLineRenderer)
        .Field("currentLineRenderer", &CTDPen::currentLineRenderer)
        .Field("completedPositions", &CTDPen::completedPositions)
        .Field("_shineForLinerendererLst", &CTDPen::_shineForLinerendererLst)
        .Operation("RendererInit", &CTDPen::RendererInit);
}

}  // namespace VexoBase::GameUtils::Connect_The_Dots::Scripts
