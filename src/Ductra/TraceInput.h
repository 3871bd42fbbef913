#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "Ductra/GeometryContainer.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {
class Camera;
}

namespace Ductra {

class TracePainter;
class TraceBrushMoverBase;

/// Lets a finger drag the brush along a sampled figure: forward in stroke order, or backward as a mode. Each
/// frame it polls the pointer, starts a drag only on a press on the brush, turns each move into at most
/// `MaxIterationsCount` path steps, moves the brush, queues the passed polyline for the painter, and reports
/// through its events. Events are raised inside the frame's update, at the point where they happen.
class TraceInput : public Engine::Component {
public:
    enum class Move { Forward = 0, Backward = 1 };
    using Handler = std::function<void()>;
    using GeometryHandler = std::function<void(Ductra::Geometry*)>;
    using ProgressHandler = std::function<void(float)>;

    static constexpr float Eps = 0.00001f;
    static constexpr int MaxIterationsCount = 256;  // path steps per pointer move
    static constexpr float NoBreak = -1;            // `BreakRange` that switches the break test off

    Engine::Handle<Engine::Camera> Camera;  // the main camera when not set
    Engine::Handle<Ductra::TracePainter> TracePainter;
    Engine::Handle<Ductra::GeometryContainer> GeometryContainer;
    Engine::Handle<Ductra::TraceBrushMoverBase> BrushMover;  // optional
    Move MoveDirection = Move::Forward;
    float ConnectRadius = 0.1f;  // world units
    float BreakRange = NoBreak;  // the farthest the finger may be from the brush during a drag
    bool UpdateOnDown = false;   // one stamp at the press point when a drag starts
    bool rotateBrush = true;

    /// The stroke passed is the one at the cursor when the event is raised.
    Engine::Event<> OnBrake;
    Engine::Event<Ductra::Geometry*> OnGeometryStart;
    Engine::Event<Ductra::Geometry*> OnGeometryFinish;
    Engine::Event<Ductra::Geometry*> OnGeometryCancel;
    Engine::Event<Ductra::Geometry*> OnAllGeometryFinish;
    Engine::Event<float> OnProgress;

    /// Places the brush on the cursor's point.
    void SetBrushPosition();
    /// Rebuilds the cumulative lengths from the current sampling.
    void InitRanges();
    /// Puts the cursor at a stroke and point (both must exist); moves nothing and raises nothing.
    void SetProgress(int geometry, int point);

    // The path steps. The pointer handling calls them; positions are world units.
    /// One step toward the finger; true when the cursor advanced and another step may follow.
    bool CheckTracePath(glm::vec2 position, glm::vec3& newPosition);
    bool TryMoveForward(glm::vec3 movingPosition, glm::vec3& position);
    bool TryMoveBack(glm::vec3 movingPosition, glm::vec3& position);
    /// From 0 to 1 along the figure's length, measured at the brush.
    float GetProgress();

    int geometryIndex = 0;
    int pointIndex = 0;
    bool finished = false;
    bool dragStarted = false;

    void Start() override;
    void Update() override;

    static void Describe(Engine::Type<TraceInput>& type);

private:
    const std::vector<GeometryData>& Segments() const;
    int Count() const { return int(Segments().size()); }
    const std::vector<glm::vec3>& Points() const { return Segments()[size_t(geometryIndex)].Points; }
    Ductra::Geometry* Geometry() const { return Segments()[size_t(geometryIndex)].Object.get(); }
    glm::vec3 CurrentPoint() const { return Points()[size_t(pointIndex)]; }
    glm::vec3 PreviousPoint() const;
    glm::vec3 NextPoint() const;
    int LastGeometryIndex() const { return Count() - 1; }
    int LastPointIndex() const { return int(Points().size()) - 1; }
    bool IsFigureFinished() const { return pointIndex >= LastPointIndex(); }
    bool IsAllFiguresFinished() const { return IsFigureFinished() && geometryIndex + 1 >= Count(); }
    bool AtEnd() const { return !(pointIndex < LastPointIndex() || geometryIndex + 1 < Count()); }
    void Raise(Engine::Event<Ductra::Geometry*>& event);
    Engine::Object* Brush() const;

    void UpdateInput();
    glm::vec2 ToClick(glm::vec2 screen) const;
    void OnDown();
    void OnDownProcess(glm::vec2 position);
    void SetDot();
    void UpdateOnce(glm::vec3 newPosition);
    void OnPress();
    void OnUp();
    float BrushAngle() const;
    void UpdateAngle();
    void UpdateBrushMoverAngle();
    void AppendDraw(glm::vec3 p) { drawPositions.emplace_back(p.x, p.y); }

    glm::vec3 mousePosition{0};  // raw screen pixels, bottom-left origin
    glm::vec2 clickPosition{0};  // world units (a screen-overlay canvas's are the main camera's)
    glm::vec2 previousMousePosition{-1, -1};
    glm::vec2 dragOffset{0};
    Move previousMoveForward = Move::Forward;
    int fingerId = -1;
    std::vector<glm::vec2> drawPositions;
    std::vector<GeometryRange> geometryRanges;
    bool rangesInited = false;
    int rangesSampling_ = -1;  // the container's sampling the ranges were built from
};

}  // namespace Ductra
