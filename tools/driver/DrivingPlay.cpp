#include "DrivingPlay.h"

#include <cmath>
#include <optional>

#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameTemplates/DrivingSingleLane/DSLManager.h"
#include "VexoBase/GameTemplates/DrivingTwoLanes/DTLManager.h"
#include "VexoBase/GameTemplates/DrivingTwoLanes/InteractableObject.h"

namespace Driver {
namespace {

using VexoBase::Core::GameTemplates::DrivingTwoLanes::DTLManager;
using VexoBase::Core::GameTemplates::DrivingTwoLanes::InteractableObject;
using VexoBase::Core::Scripts::MiniGame;
using VexoBase::GameTemplates::DrivingSingleLane::DSLManager;

constexpr float kHoldStep = 0.1f;       // seconds between two looks while a finger holds a pedal
constexpr float kPedalLimit = 120;      // seconds that one hold of the pedal may last
constexpr float kStuckTime = 3;         // seconds without progress after which the finger backs up a little
constexpr float kStuckProgress = 0.5f;  // units the car must make in that time
constexpr float kBackUp = 1;            // seconds of backing up
constexpr float kLookAhead = 9;         // units ahead of the vehicle that the finger plans for
constexpr float kClimbStep = 0.05f;     // seconds between two looks while holding to climb
constexpr float kClimbLimit = 4;        // seconds that one climb may last

std::optional<glm::vec2> Middle(Engine::Object* object) {
    if (!object) return std::nullopt;
    auto rect = ScreenRect(*object);
    if (!rect) return std::nullopt;
    return glm::vec2(rect->x + rect->z / 2, rect->y + rect->w / 2);
}

Engine::Object* Named(MiniGame& game, const std::string& path) { return game.object().Find(path); }

/// Holds a pedal for `seconds` or until the game is over.
void Hold(glm::vec2 at, float seconds, MiniGame& game, const Pointer& pointer) {
    pointer.down(at);
    for (float held = 0; held < seconds && !game.hasEnded(); held += kHoldStep) pointer.step(kHoldStep);
    pointer.up();
}

/// Holds the forward pedal until the car is past the finish; should it make no way for a while, backs up a little
/// and drives on.
bool PlaySingleLane(MiniGame& game, const Pointer& pointer) {
    auto* manager = game.object().GetComponentInChildren<DSLManager>();
    auto forward = Middle(Named(game, "Controls/ForwardButton"));
    auto backward = Middle(Named(game, "Controls/BackwardButton"));
    Engine::Object* car = Named(game, "Car/Body");
    if (!manager || !forward || manager->gameOver()) return false;
    pointer.down(*forward);
    float since = 0, lastX = car ? car->transform().position().x : 0;
    for (float held = 0; held < kPedalLimit && !manager->gameOver(); held += kHoldStep) {
        pointer.step(kHoldStep);
        since += kHoldStep;
        float x = car ? car->transform().position().x : lastX + kStuckProgress;
        if (x - lastX >= kStuckProgress) since = 0, lastX = x;
        if (since >= kStuckTime && backward) {
            pointer.up();
            Hold(*backward, kBackUp, game, pointer);
            pointer.down(*forward);
            since = 0;
        }
    }
    pointer.up();
    return true;
}

/// Which lane a thing on the road is in: true for the top.
bool InTopLane(float y, const DTLManager& manager) { return std::abs(y - manager._maxY) < std::abs(y - manager._minY); }

/// The lane to be in for the next thing ahead: a pickup's own, or the one away from an obstacle; none when nothing
/// lies ahead.
std::optional<bool> WantedLane(MiniGame& game, const DTLManager& manager) {
    Engine::Object* vehicle = manager._vehicleTransform.get();
    if (!vehicle) return std::nullopt;
    const float x = vehicle->transform().position().x;
    const InteractableObject* next = nullptr;
    for (InteractableObject* item : game.object().GetComponentsInChildren<InteractableObject>()) {
        float ix = item->transform().position().x;
        if (item->processed() || ix < x || ix > x + kLookAhead) continue;
        if (!next || ix < next->transform().position().x) next = item;
    }
    if (!next) return std::nullopt;
    bool top = InTopLane(next->transform().position().y, manager);
    return next->isPickable() ? top : !top;
}

/// Taps the road when the next thing ahead wants the other lane.
bool PlayTwoLanes(MiniGame& game, const Pointer& pointer) {
    auto* manager = game.object().GetComponentInChildren<DTLManager>();
    if (!manager || manager->_useAlternateControl || !manager->acceptsInput() || manager->carStopped()) return false;
    auto wanted = WantedLane(game, *manager);
    auto area = Middle(Named(game, "Controls/TouchArea"));
    if (!wanted || !area || *wanted == !manager->isInBottomLane()) return false;
    pointer.Tap(*area);
    return true;
}

/// Holds the sky to climb while the next thing ahead wants the top, and lets go to sink for the bottom.
bool PlayHoldToClimb(MiniGame& game, const Pointer& pointer) {
    auto* manager = game.object().GetComponentInChildren<DTLManager>();
    if (!manager || !manager->_useAlternateControl || manager->carStopped()) return false;
    auto area = Middle(Named(game, "Controls/TouchArea"));
    auto wanted = WantedLane(game, *manager);
    if (!area || !wanted || !*wanted) return false;
    pointer.down(*area);
    for (float held = 0; held < kClimbLimit && !game.hasEnded() && WantedLane(game, *manager).value_or(false);
         held += kClimbStep)
        pointer.step(kClimbStep);
    pointer.up();
    return true;
}

}  // namespace

void RegisterDrivingStrategies() {
    PlayStrategies::Register("VexoBase.GameTemplates.DrivingSingleLane.DSLManager", PlaySingleLane);
    PlayStrategies::Register("VexoBase.Core.GameTemplates.DrivingTwoLanes.DTLManager",
                             [](MiniGame& game, const Pointer& pointer) {
                                 auto* manager = game.object().GetComponentInChildren<DTLManager>();
                                 if (manager && manager->_useAlternateControl) return PlayHoldToClimb(game, pointer);
                                 return PlayTwoLanes(game, pointer);
                             });
}

}  // namespace Driver
