#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Physics/Rigidbody2D.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/Core/Scripts/StarProgressPanel.h"

namespace VexoBase::GameTemplates::Pop_Moving_Objects::Scripts {

/// A popping game: its objects drift and bounce about between walls that the data sets, and each pop fills one
/// star of the panel, whose target is the number of objects. The data binds the panel's target to `EndGame`.
class PopMovingObjectsHandler : public Core::Scripts::MiniGame {
public:
    static constexpr float kZeroLength = 1e-5f;  // a direction this short stays zero

    std::vector<Engine::Handle<Engine::Object>> movingObjects;  // each with a popping object and a rigid body
    glm::vec2 minMaxSpeed{2, 4};                                // x lowest, y highest, world units a second
    Engine::Handle<Core::Scripts::StarProgressPanel> starProgressPanel;

    /// First activation: launches every object and sets the panel's target to their number.
    void Start() override;
    /// One more star.
    void OnTap();
    /// Sets the body off at a random speed of `minMaxSpeed` in a random direction.
    void Launch(Engine::Rigidbody2D& body) const;

    static void Describe(Engine::Type<PopMovingObjectsHandler>& type);
};

}  // namespace VexoBase::GameTemplates::Pop_Moving_Objects::Scripts
