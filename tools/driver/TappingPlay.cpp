/*
 * Each strategy makes at most one tap per call, on the first target under the game's object whose
 * middle a press reaches, and keeps no state, so every call searches the scene afresh.
 */
#include "TappingPlay.h"

#include <vector>

#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameTemplates/Pop_Moving_Objects/Scripts/PopMovingObject.h"
#include "VexoBase/GameTemplates/WhackAMole/Character.h"

namespace Driver {
namespace {

using VexoBase::Core::Scripts::MiniGame;
using VexoBase::GameTemplates::Pop_Moving_Objects::Scripts::PopMovingObject;
using VexoBase::GameTemplates::WhackAMole::Character;

/// Taps a character that stands fully up and was not hit yet.
bool PlayWhackAMole(MiniGame& game, const Pointer& pointer) {
    for (Character* character : game.object().GetComponentsInChildren<Character>()) {
        if (!character->AcceptInput || character->IsClicked) continue;
        // A covered or out-of-view character gives no point, and the search moves on to the next.
        if (auto spot = ReachableMiddle(character->object())) {
            pointer.Tap(*spot);
            return true;
        }
    }
    return false;
}

/// Taps the first drifting object that a press at its middle reaches.
bool PlayPopping(MiniGame& game, const Pointer& pointer) {
    // Reachability is the only test here; component order, not distance, decides between several.
    for (PopMovingObject* item : game.object().GetComponentsInChildren<PopMovingObject>())
        if (auto spot = ReachableMiddle(item->object())) {
            pointer.Tap(*spot);
            return true;
        }
    return false;
}

}  // namespace

void RegisterTappingStrategies() {
    // If a key matches neither the game's template name nor a component type in its tree, the
    // generic strategy plays instead.
    PlayStrategies::Register("VexoBase.GameTemplates.WhackAMole.WhackAMoleManager", PlayWhackAMole);
    PlayStrategies::Register("VexoBase.GameTemplates.Pop_Moving_Objects.Scripts.PopMovingObjectsHandler", PlayPopping);
}

}  // namespace Driver
