/*
 * Turns pointer input into movement of a cursor, geometryIndex and pointIndex, along the sampled
 * strokes. Update either advances a running glide or polls the pointer, which leads to OnDown,
 * OnPress and OnUp. OnPress repeats CheckTracePath, whose TryMoveForward or TryMoveBack moves the
 * cursor, raises stroke events and collects points in drawPositions; it then places the brush,
 * reports progress and hands the points to the painter. dragStarted gates the presses, and
 * fingerId ties a drag to one touch. The segments must be sampled before the cursor's points are
 * read, which Start sees to when the container asks for it.
 */
#include "Ductra/TraceInput.h"

#include <algorithm>
#include <cmath>

#include "Ductra/MathHelper.h"
#include "Ductra/TraceBrushMover.h"
#include "Ductra/TracePainter.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Object.h"

namespace Ductra {
namespace {

constexpr float kSame = 1e-10f;  // squared difference below which two positions count as equal
constexpr float kDegreesPerRadian = 57.29578f;
constexpr const char* kNoSegments = "Can't find segments data!";

float PlaneDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a), glm::vec2(b)); }
float PlaneDistance(glm::vec2 a, glm::vec3 b) { return glm::distance(a, glm::vec2(b)); }

}  // namespace

const std::vector<GeometryData>& TraceInput::Segments() const {
    static const std::vector<GeometryData> none;
    return GeometryContainer ? GeometryContainer->SegmentsData : none;
}

Engine::Object* TraceInput::Brush() const { return TracePainter ? TracePainter->BrushObject.get() : nullptr; }

glm::vec3 TraceInput::PreviousPoint() const {
    if (pointIndex >= 1) return Points()[size_t(pointIndex) - 1];
    if (geometryIndex >= 1) {
        // Not the previous stroke's last point: that one is this stroke's first.
        const auto& previous = Segments()[size_t(geometryIndex) - 1].Points;
        return previous[previous.size() - 2];
    }
    return Segments()[0].Points[0];
}

glm::vec3 TraceInput::NextPoint() const {
    if (pointIndex < LastPointIndex()) return Points()[size_t(pointIndex) + 1];
    if (geometryIndex < Count() - 1) return Segments()[size_t(geometryIndex) + 1].Points[1];
    return Segments().back().Points.back();
}

// The stroke is looked up only when someone listens, and it is the one at geometryIndex at that
// moment. Callers therefore choose the stroke by raising before or after they change the index.
void TraceInput::Raise(Engine::Event<Ductra::Geometry*>& event) {
    if (event.ListenerCount() > 0) event(Geometry());
}

// A perpendicular through the cursor's point splits the plane, and only a finger on the side
// toward the neighbouring point may cause a step. The flag of the direction not in use keeps its
// refusing default, so a single call never tries both ways.
bool TraceInput::CheckTracePath(glm::vec2 position, glm::vec3& newPosition) {
    const glm::vec2 current(CurrentPoint());
    bool ahead = false, behind = true;
    if (MoveDirection == Move::Backward) {
        auto q = MathHelper::GetPerpendiculars(current, glm::vec2(PreviousPoint()));
        ahead = MathHelper::HalfSpace(q[0], q[1], position);
    } else {
        auto q = MathHelper::GetPerpendiculars(current, glm::vec2(NextPoint()));
        behind = !MathHelper::HalfSpace(q[0], q[1], position);
    }
    if (!AtEnd() && MoveDirection == Move::Forward && !behind)
        return TryMoveForward(glm::vec3(position, 0), newPosition);
    if (MoveDirection == Move::Backward && ahead) return TryMoveBack(glm::vec3(position, 0), newPosition);
    return false;
}

// `position` goes in as the brush's place and comes out as its new one. With ConnectRadius 0.1,
// current (0, 0) and next (1, 0), a finger at (0.5, 0.02) brings the brush up to (0.5, 0) and the
// cursor stays; at (0.95, 0.02) the brush is 0.05 from next, so the cursor advances. Callers check
// AtEnd first, because the index is raised here without a bound.
bool TraceInput::TryMoveForward(glm::vec3 movingPosition, glm::vec3& position) {
    const glm::vec3 current = CurrentPoint(), next = NextPoint();
    glm::vec3 candidate = PreviousPoint();
    if (MathHelper::NearestPointOnLine(current, current - next, movingPosition) < ConnectRadius) {
        const glm::vec3 near = MathHelper::NearestPointOnFiniteLine(current, next, movingPosition);
        if (glm::distance(near, next) < glm::distance(position, next)) position = near;  // never away from next
        candidate = near;
    }
    if (!(ConnectRadius > PlaneDistance(candidate, next))) return false;

    ++pointIndex;
    // Arriving at a stroke's last point already completes it: with 4 points, going from 1 to 2
    // stays in the stroke, going from 2 to 3 does not.
    if (pointIndex < LastPointIndex()) {
        position = CurrentPoint();
        AppendDraw(position);
        return true;
    }
    if (geometryIndex + 1 >= Count()) {
        position = NextPoint();
        AppendDraw(position);
        finished = true;
        dragStarted = false;
        Raise(OnGeometryFinish);
        Raise(OnAllGeometryFinish);
        return false;
    }
    Raise(OnGeometryFinish);
    const size_t left = size_t(geometryIndex);
    ++geometryIndex;
    pointIndex = 0;
    // Asked of the stroke just entered; a continuing one keeps the drag alive and is picked up at
    // its own first point.
    const bool continues = Geometry() && Geometry()->ShouldContinue;
    dragStarted = continues;
    if (continues) {
        position = CurrentPoint();
        AppendDraw(position);
        return true;
    }
    const glm::vec3 leftEnd = Segments()[left].Points.back();
    if (BrushMover) {
        const float z = Brush() ? Brush()->transform().position().z : 0;
        const glm::vec3 first = CurrentPoint();
        BrushMover->StartMove(Segments()[left], {leftEnd.x, leftEnd.y, z}, Segments()[size_t(geometryIndex)],
                              {first.x, first.y, z});
        // With no finger held, the touch still on the screen is ignored until a new press begins.
        fingerId = -1;
    } else {
        position = CurrentPoint();
    }
    // The polyline ends on the stroke being left, and clearing dragStarted stops OnPress from
    // adding newPosition, which may already lie on the next stroke.
    AppendDraw(leftEnd);
    dragStarted = false;
    return false;
}

// Mirrors the forward step, but ShouldContinue is asked of the stroke being left, since it tells
// whether that stroke joins the one before it.
bool TraceInput::TryMoveBack(glm::vec3 movingPosition, glm::vec3& position) {
    const glm::vec3 current = CurrentPoint(), previous = PreviousPoint();
    glm::vec3 candidate = NextPoint();
    if (MathHelper::NearestPointOnLine(current, current - previous, movingPosition) < ConnectRadius) {
        const glm::vec3 near = MathHelper::NearestPointOnFiniteLine(current, previous, movingPosition);
        position = near;
        candidate = near;
    }
    if (!(ConnectRadius > PlaneDistance(candidate, previous))) return false;

    const bool continues = Geometry() && Geometry()->ShouldContinue;
    // Points down to index 1 stay in the stroke; going from 1 to 0 leaves it for the last point of
    // the one before.
    --pointIndex;
    if (pointIndex >= 1) {
        position = CurrentPoint();
        if (!continues) AppendDraw(position);
        return dragStarted;
    }
    if (!continues) {
        Raise(OnGeometryCancel);
        dragStarted = false;
    }
    Raise(OnGeometryFinish);
    const size_t left = size_t(geometryIndex);
    --geometryIndex;
    // Backing out of the first stroke finishes the whole figure. The index is put back to 0 before
    // anything reads the cursor, since -1 would index outside the segments.
    if (geometryIndex < 0) {
        geometryIndex = 0;
        pointIndex = 0;
        finished = true;
        position = CurrentPoint();
        Raise(OnAllGeometryFinish);
        return false;
    }
    pointIndex = LastPointIndex();
    if (continues) {
        position = CurrentPoint();
        return dragStarted;
    }
    const glm::vec3 leftStart = Segments()[left].Points.front();
    if (BrushMover) {
        const float z = Brush() ? Brush()->transform().position().z : 0;
        const glm::vec3 last = CurrentPoint();
        BrushMover->StartMove(Segments()[left], {leftStart.x, leftStart.y, z}, Segments()[size_t(geometryIndex)],
                              {last.x, last.y, z});
        fingerId = -1;
    } else {
        position = CurrentPoint();
    }
    AppendDraw(leftStart);
    Raise(OnGeometryCancel);
    dragStarted = false;
    return false;
}

void TraceInput::InitRanges() {
    rangesInited = true;
    geometryRanges = BuildRanges(Segments());
    rangesSampling_ = GeometryContainer ? GeometryContainer->sampling() : -1;
}

// Adds the stroke's start, the lengths up to the cursor and the brush's distance from it. With a
// total of 5, a stroke starting at 2, 1 unit passed and the brush 0.5 ahead, the result is 3.5 / 5
// = 0.7; backward it is 2.5 / 5 = 0.5.
float TraceInput::GetProgress() {
    // Rebuilt after a new sampling too, so that a rescaled figure is measured against its new length.
    if (!rangesInited || (GeometryContainer && GeometryContainer->sampling() != rangesSampling_)) InitRanges();
    if (Count() == 0 || geometryRanges.size() != Segments().size()) return 0;
    const auto& points = Points();
    float s = geometryRanges[size_t(geometryIndex)].Start;
    for (int k = 1; k <= pointIndex; ++k) s += PlaneDistance(points[size_t(k) - 1], points[size_t(k)]);
    // Going backward the brush lies behind the cursor's point, so its distance counts against the length.
    if (Engine::Object* brush = Brush()) {
        const float away = PlaneDistance(CurrentPoint(), brush->transform().position());
        s += MoveDirection == Move::Backward ? -away : away;
    }
    // Taking Eps off the total lets a sum that rounding left a little short still reach 1; the
    // clamp removes the excess.
    return std::clamp(s / (geometryRanges.back().End - Eps), 0.0f, 1.0f);
}

void TraceInput::SetProgress(int geometry, int point) {
    geometryIndex = geometry;
    pointIndex = point;
    // LastPointIndex looks at the stroke in geometryIndex, so both indices are stored first.
    finished = geometry == LastGeometryIndex() && point == LastPointIndex();
}

void TraceInput::Start() {
    if (!Camera) Camera = Engine::Camera::main();  // the engine's cameras are all orthographic
    // The figure is sampled before the brush is first placed.
    if (GeometryContainer && GeometryContainer->UpdateSegmentsData) {
        GeometryContainer->UpdateSegmentsData = false;
        GeometryContainer->UpdateSegments();
    }
    if (BrushMover && Brush()) {
        BrushMover->Init(Brush()->transform());
        UpdateBrushMoverAngle();
        // The callbacks hold a handle and test it, so a call that arrives when this component is
        // gone does nothing.
        Engine::Handle<TraceInput> self(this);
        BrushMover->OnMoveStarted = [self] {
            if (!self) return;
            self->UpdateAngle();
            self->UpdateBrushMoverAngle();
            if (self->TracePainter) self->TracePainter->SetCanDraw(false);
        };
        BrushMover->OnMoveFinished = [self] {
            if (!self) return;
            self->UpdateAngle();
            if (self->TracePainter) self->TracePainter->SetCanDraw(true);
        };
    }
    SetBrushPosition();
}

void TraceInput::Update() {
    if (BrushMover && BrushMover->IsBusy()) {
        BrushMover->Move();  // no input is read during a glide
        return;
    }
    if (MoveDirection != previousMoveForward) {
        // After a change of direction a finished figure can be traced again, with its start and
        // cancel events raised as before.
        finished = false;
        previousMoveForward = MoveDirection;
    }
    UpdateInput();
}

// A screen-overlay canvas stands in front of the main camera, so its world units are that camera's whichever
// camera the tracing was given.
glm::vec2 TraceInput::ToClick(glm::vec2 screen) const {
    const Engine::Camera* camera =
        TracePainter && TracePainter->IsCanvasOverlay() ? Engine::Camera::main() : Camera.get();
    if (!camera) return screen;
    const glm::ivec2 size = Engine::Screen::size();
    // The y axis is flipped here: on a screen 1080 high, 100 from the bottom becomes 980.
    return glm::vec2(camera->ScreenToWorldPoint({screen.x, float(size.y) - screen.y}, size));
}

void TraceInput::UpdateInput() {
    const Engine::Input& input = Engine::Input::Get();
    mousePosition = glm::vec3(input.mousePosition(), 0);
    if (input.touchCount() > 0) {
        const Engine::Touch touch = input.GetTouch(0);
        clickPosition = ToClick(touch.position);
        const bool began = touch.phase == Engine::TouchPhase::Began || input.GetMouseButtonDown(0);
        if (began && fingerId == -1) {
            fingerId = touch.fingerId;
            OnDown();
        }
        if (touch.fingerId == fingerId) {
            if (dragStarted && touch.phase == Engine::TouchPhase::Moved) OnPress();
            if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
                fingerId = -1;
                OnUp();
            }
        }
        // The polled mouse button mirrors this touch; one finger counts once.
        return;
    }
    clickPosition = ToClick(glm::vec2(mousePosition));
    if (input.GetMouseButtonDown(0)) OnDown();
    const glm::vec2 raw(mousePosition);
    // A button held still causes no step. OnUp stores (-1, -1) as the previous position, so the
    // frame of the next press normally counts as a move.
    const glm::vec2 moved = raw - previousMousePosition;
    if (input.GetMouseButton(0) && glm::dot(moved, moved) >= kSame && dragStarted) OnPress();
    if (input.GetMouseButtonUp(0)) OnUp();
}

void TraceInput::OnDown() {
    if (Count() == 0) {
        Engine::Log::Warning(kNoSegments);
        return;
    }
    Engine::Object* brush = Brush();
    if (!brush) return;
    // Brush() returning an object also proves that TracePainter is set. Bounds 1 wide with 0.2
    // extra accept a press up to 0.6 from the centre.
    const glm::vec2 half = (TracePainter->BrushBoundsSize() + TracePainter->BrushExtraBounds) / 2.0f;
    bool hit;
    if (const Engine::RectTransform* rect = TracePainter->BrushRectTransform()) {
        // A UI brush's box holds its left and bottom edges, not its right and top.
        // A box of no size (up to rounding) holds nothing.
        const glm::vec2 low = glm::vec2(rect->transform().position()) - half, high = low + 2.0f * half;
        hit = half.x > Eps && half.y > Eps && clickPosition.x >= low.x && clickPosition.y >= low.y &&
              clickPosition.x < high.x && clickPosition.y < high.y;
    } else {
        const glm::vec2 offset = glm::abs(clickPosition - glm::vec2(brush->transform().position()));
        hit = offset.x <= half.x && offset.y <= half.y;
    }
    if (hit) OnDownProcess(clickPosition);
}

void TraceInput::OnDownProcess(glm::vec2 position) {
    if (!finished) Raise(OnGeometryStart);
    dragStarted = true;
    // OnPress subtracts this offset: a press 0.2 right of the brush's centre keeps the brush 0.2
    // behind the finger instead of making it jump there.
    dragOffset = position - glm::vec2(Brush()->transform().position());
    if (UpdateOnDown) {
        // Storing the press position makes the mouse look unmoved, so OnPress does not run in this
        // same frame.
        previousMousePosition = glm::vec2(mousePosition);
        TracePainter->AddToRenderQueue({position, position});  // one stamp at the press point
        TracePainter->UpdateOnce = true;
    }
    if (Geometry() && Geometry()->CurveType() == Ductra::Geometry::Type::Dot) SetDot();
}

void TraceInput::SetDot() {
    glm::vec3 position = Brush()->transform().position();
    // A dot's only segment has no direction, so where the finger is does not matter.
    if (!AtEnd() && MoveDirection == Move::Forward) {
        TryMoveForward(mousePosition, position);
        // Runs whatever the step returned, since a step that completes the last stroke returns
        // false too.
        UpdateOnce(position);
    } else if (MoveDirection == Move::Backward) {
        TryMoveBack(mousePosition, position);
        UpdateOnce(position);
    }
}

void TraceInput::UpdateOnce(glm::vec3 newPosition) {
    Engine::Transform& brush = Brush()->transform();
    brush.SetPosition(glm::vec3(newPosition.x, newPosition.y, brush.position().z));
    OnProgress(GetProgress());
    AppendDraw(newPosition);
    TracePainter->AddToRenderQueue(std::move(drawPositions));
    // A moved-from vector has no promised content, so it is emptied explicitly before reuse.
    drawPositions.clear();
    if (!finished) Raise(OnGeometryCancel);
    previousMousePosition = {-1, -1};
    dragOffset = {0, 0};
    dragStarted = false;
    TracePainter->UpdateOnce = true;
}

void TraceInput::OnPress() {
    if (Count() == 0) {
        Engine::Log::Warning(kNoSegments);
        return;
    }
    Engine::Object* brushObject = Brush();
    if (!brushObject) return;
    Engine::Transform& brush = brushObject->transform();
    glm::vec3 newPosition = brush.position();
    if (BreakRange != NoBreak && BreakRange < PlaneDistance(clickPosition, brush.position())) {
        OnBrake();
        dragStarted = false;
        return;
    }
    AppendDraw(brush.position());
    // A fast move can pass many points in one frame; each true result has moved the cursor by one,
    // and newPosition carries over to the next step.
    for (int i = 0; i < MaxIterationsCount && CheckTracePath(clickPosition - dragOffset, newPosition); ++i) {
    }
    // Once a step has started a glide, the mover places the brush; setting it here as well would
    // pull it off its way.
    if (!BrushMover || !BrushMover->IsBusy()) {
        const glm::vec3 moved = newPosition - brush.position();
        if (dragStarted && glm::dot(moved, moved) >= kSame) AppendDraw(newPosition);
        brush.SetPosition(glm::vec3(newPosition.x, newPosition.y, brush.position().z));
        UpdateAngle();
        OnProgress(GetProgress());
    }
    TracePainter->AddToRenderQueue(std::move(drawPositions));
    drawPositions.clear();
    previousMousePosition = glm::vec2(mousePosition);
}

void TraceInput::OnUp() {
    if (Count() == 0) {
        Engine::Log::Warning(kNoSegments);
        return;
    }
    if (!finished) Raise(OnGeometryCancel);
    previousMousePosition = {-1, -1};
    dragOffset = {0, 0};
    dragStarted = false;
}

// The angle is that of the line from next back to current: moving right from (0, 0) to (1, 0)
// gives atan2(0, -1), that is 180 degrees, plus the offset. At the figure's end both points are
// the same and, with atan2(0, 0) = 0, the offset alone remains.
float TraceInput::BrushAngle() const {
    const float offset = TracePainter ? TracePainter->BrushAngleOffset() : 0;
    if (Count() == 0) return offset;
    const glm::vec3 current = CurrentPoint(), next = NextPoint();
    return offset + std::atan2(current.y - next.y, current.x - next.x) * kDegreesPerRadian;
}

void TraceInput::UpdateAngle() {
    Engine::Object* brush = Brush();
    // The brush is tested first because a brush implies a painter, which the next test
    // dereferences.
    if (!brush || !TracePainter->SetBrushAngleFollowPath() || !rotateBrush || Count() == 0) return;
    const glm::vec3 euler = brush->transform().localEulerAngles();
    brush->transform().SetLocalEulerAngles({euler.x, euler.y, BrushAngle()});
}

void TraceInput::UpdateBrushMoverAngle() {
    if (!BrushMover) return;
    if (!TracePainter || !TracePainter->SetBrushAngleFollowPath())
        BrushMover->DisableFollowingPath();
    else
        BrushMover->EnableFollowingPath(BrushAngle());
}

// Only x and y follow the cursor; the brush keeps its depth. The scaler calls this after
// resampling, when the cursor's point may have moved although its indices have not.
void TraceInput::SetBrushPosition() {
    Engine::Object* brush = Brush();
    if (!brush || Count() == 0) return;
    const glm::vec3 current = CurrentPoint();
    brush->transform().SetPosition(glm::vec3(current.x, current.y, brush->transform().position().z));
    UpdateAngle();
}

void TraceInput::Describe(Engine::Type<TraceInput>& type) {
    type.Field("Camera", &TraceInput::Camera)
        .Field("TracePainter", &TraceInput::TracePainter)
        .Field("GeometryContainer", &TraceInput::GeometryContainer)
        .Field("BrushMover", &TraceInput::BrushMover)
        .Field("MoveDirection", &TraceInput::MoveDirection)
        .Field("ConnectRadius", &TraceInput::ConnectRadius)
        .Field("BreakRange", &TraceInput::BreakRange)
        .Field("UpdateOnDown", &TraceInput::UpdateOnDown)
        .Field("rotateBrush", &TraceInput::rotateBrush)
        .Event("OnBrake", &TraceInput::OnBrake)
        .Event("OnGeometryStart", &TraceInput::OnGeometryStart)
        .Event("OnGeometryFinish", &TraceInput::OnGeometryFinish)
        .Event("OnGeometryCancel", &TraceInput::OnGeometryCancel)
        .Event("OnAllGeometryFinish", &TraceInput::OnAllGeometryFinish)
        .Event("OnProgress", &TraceInput::OnProgress)
        .Operation("SetBrushPosition", &TraceInput::SetBrushPosition)
        .Operation("InitRanges", &TraceInput::InitRanges);
}

}  // namespace Ductra
