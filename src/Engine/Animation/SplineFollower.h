#pragma once

#include "Engine/Animation/Spline.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// Moves its object along a spline. While following it advances `speed` units a second toward the spline's end and
/// stays there, however the spline changes; stopped, it holds its distance. Its object stands where that distance
/// (clamped to the spline's length) falls.
class SplineFollower : public Component {
public:
    Handle<Spline> spline;
    float speed = 8;     // units a second
    float position = 0;  // units along the spline from its start
    bool following = false;

    void StartFollowing() { following = true; }
    void StopFollowing() { following = false; }
    void SetPosition(float distance);
    float GetPosition() const { return position; }

    void Update() override;
    /// Puts the object at its distance along the spline now.
    void Place();

    static void Describe(Type<SplineFollower>& type);
};

}  // namespace Engine
