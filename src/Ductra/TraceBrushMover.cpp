/*
 * Moves the brush object in a straight line between two given positions, one step a call.
 * `StartMove` stores the ends and raises the busy flag; `Move` steps until the travelled distance
 * reaches the total, then snaps the brush to its goal, lets the painter draw again and lowers the
 * flag. Without a `BrushTransform` no step is taken and the glide stays busy.
 */
#include "Ductra/TraceBrushMover.h"

#include <glm/gtc/quaternion.hpp>

#include "Ductra/TracePainter.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"

namespace Ductra {
namespace {

/// The first painter of the brush's scene.
TracePainter* FirstPainter(const Engine::Object& near) {
    // Climbs to the topmost object and asks that one for the scene; the result is null without a
    // scene or without a painter in it.
    const Engine::Object* root = &near;
    while (root->parent()) root = root->parent();
    if (Engine::Scene* scene = root->scene())
        for (const auto& r : scene->roots())
            if (auto* painter = r->GetComponentInChildren<TracePainter>()) return painter;
    return nullptr;
}

}  // namespace

void TraceBrushMoverBase::Init(Engine::Transform& t) { BrushTransform = &t.object(); }

void TraceBrushMoverBase::EnableFollowingPath(float angle) {
    Angle = angle;
    FollowPath = true;
}

void TraceBrushMoverBase::DisableFollowingPath() { FollowPath = false; }

void TraceBrushMoverBase::StartMove(const GeometryData&, glm::vec3 positionFrom, const GeometryData&,
                                    glm::vec3 positionTo) {
    From = positionFrom;
    To = positionTo;
    isBusy = true;
}

void TraceBrushMoverBase::Describe(Engine::Type<TraceBrushMoverBase>& type) {
    type.Field("BrushTransform", &TraceBrushMoverBase::BrushTransform)
        .Field("FollowPath", &TraceBrushMoverBase::FollowPath)
        .Field("Angle", &TraceBrushMoverBase::Angle);
}

void TraceBrushMover::StartMove(const GeometryData& geometryFrom, glm::vec3 positionFrom,
                                const GeometryData& geometryTo, glm::vec3 positionTo) {
    TraceBrushMoverBase::StartMove(geometryFrom, positionFrom, geometryTo, positionTo);
    if (BrushTransform) BrushTransform->transform().SetPosition(From);
    // Points from the goal back to the start, which is why `Move` subtracts it. It is not
    // normalised, so a step covers a share of the whole path: `Speed` 2 and a frame of 0.1 s give
    // a fifth of it.
    direction = From - To;
    totalDistance = glm::distance(From, To);
}

void TraceBrushMover::Move() {
    if (!isBusy || !BrushTransform) return;
    Engine::Transform& brush = BrushTransform->transform();
    if (!MoveStarted) {
        MoveStarted = true;
        if (OnMoveStarted) OnMoveStarted();
    }
    brush.SetPosition(brush.position() - direction * Engine::Runtime::Current().deltaTime() * Speed);
    // Measured from the start, so a step past the goal also counts as arrival: with a total of 4,
    // reaching 4.3 ends the glide and the brush is put back on `To`.
    const float travelled = glm::distance(From, brush.position());
    if (FollowPath) {
        // A glide of no length ends turned as a full one would.
        const float fraction = totalDistance > 0 ? travelled / totalDistance : 1.0f;
        const glm::vec3 euler = brush.localEulerAngles();
        // Turns about z in step with the path: with an `Angle` of 90, half the way gives 45
        // degrees.
        brush.SetLocalEulerAngles({euler.x, euler.y, Angle * fraction});
    }
    if (travelled >= totalDistance) {
        brush.SetPosition(To);
        if (TracePainter* painter = FirstPainter(*BrushTransform)) painter->SetCanDraw(true);
        // Both flags are reset before the callback, so that it can start the next glide without
        // having it cancelled here.
        isBusy = false;
        MoveStarted = false;
        if (OnMoveFinished) OnMoveFinished();
    }
}

void TraceBrushMover::Describe(Engine::Type<TraceBrushMover>& type) {
    type.Base<TraceBrushMoverBase>().Field("Speed", &TraceBrushMover::Speed);
}

}  // namespace Ductra
