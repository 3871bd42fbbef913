/*
 * Plays fishing one tap at a time: each call looks at the game afresh, taps at most one fish and
 * reports whether it did, so the caller's loop sets the pace.
 */
#include "FishingPlay.h"

#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameTemplates/FishingGame/FishingGameManager.h"
#include "VexoBase/GameUtils/Scripts/Basic/Tappable.h"

namespace Driver {
namespace {

using VexoBase::Core::Scripts::MiniGame;
using VexoBase::GameTemplates::FishingGame::FishingGameManager;
using VexoBase::GameUtils::Scripts::Tappable;

/// Taps the first fish that can still be caught, once the rod has finished its last catch.
bool PlayFishing(MiniGame& game, const Pointer& pointer) {
    auto* rod = game.object().GetComponentInChildren<FishingGameManager>();
    if (!rod || rod->IsCatching()) return false;
    for (Tappable* fish : game.object().GetComponentsInChildren<Tappable>()) {
        if (!fish->isTappable) continue;
        // A fish whose middle is covered or has no active collider is passed over, and the next
        // one gets the chance.
        if (auto at = ReachableMiddle(fish->object())) {
            pointer.Tap(*at);
            return true;
        }
    }
    return false;
}

}  // namespace

void RegisterFishingStrategies() {
    PlayStrategies::Register("VexoBase.GameTemplates.FishingGame.FishingGameManager", PlayFishing);
}

}  // namespace Driver
