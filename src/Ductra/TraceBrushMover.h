#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "Ductra/GeometryContainer.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Ductra {

/// Glides the brush to the start of a stroke that does not continue. While busy the tracing reads no input;
/// `Move` runs once a frame until it has arrived.
class TraceBrushMoverBase : public Engine::Component {
public:
    std::function<void()> OnMoveStarted;
    std::function<void()> OnMoveFinished;
    Engine::Handle<Engine::Object> BrushTransform;
    glm::vec3 From{0};
    glm::vec3 To{0};
    bool MoveStarted = false;
    bool FollowPath = false;
    float Angle = 0;  // degrees

    bool IsBusy() const { return isBusy; }

    virtual void Init(Engine::Transform& t);
    virtual void EnableFollowingPath(float angle);
    virtual void DisableFollowingPath();
    virtual void StartMove(const GeometryData& geometryFrom, glm::vec3 positionFrom, const GeometryData& geometryTo,
                           glm::vec3 positionTo);
    /// One step of the glide.
    virtual void Move() = 0;

    static void Describe(Engine::Type<TraceBrushMoverBase>& type);

protected:
    bool isBusy = false;
};

/// Glides in a straight line; every glide takes 1 / `Speed` seconds whatever its length.
class TraceBrushMover : public TraceBrushMoverBase {
public:
    float Speed = 1;

    void StartMove(const GeometryData& geometryFrom, glm::vec3 positionFrom, const GeometryData& geometryTo,
                   glm::vec3 positionTo) override;
    void Move() override;

    static void Describe(Engine::Type<TraceBrushMover>& type);

private:
    glm::vec3 direction{0};
    float totalDistance = 0;
};

}  // namespace Ductra
