/*
 * Keeps a distance along a spline and puts the object there on every update, even when not
 * following, so it also moves with a spline that changes.
 */
#include "Engine/Animation/SplineFollower.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"

namespace Engine {

void SplineFollower::SetPosition(float distance) {
    position = std::max(0.0f, distance);
    Place();
}

void SplineFollower::Update() {
    if (!spline) return;
    // The minimum stops it at the end: 9.5 + 8 * 0.1 = 10.3 on a spline 10 long becomes 10.
    if (following) position = std::min(position + speed * Runtime::Current().deltaTime(), spline->Length());
    Place();
}

void SplineFollower::Place() {
    if (spline) transform().SetPosition(spline->Evaluate(position));
}

void SplineFollower::Describe(Type<SplineFollower>& type) {
    type.Field("spline", &SplineFollower::spline)
        .Field("speed", &SplineFollower::speed)
        .Field("position", &SplineFollower::position)
        .Field("following", &SplineFollower::following)
        .Operation("StartFollowing", &SplineFollower::StartFollowing)
        .Operation("StopFollowing", &SplineFollower::StopFollowing)
        .Operation("SetPosition", &SplineFollower::SetPosition);
}

}  // namespace Engine
