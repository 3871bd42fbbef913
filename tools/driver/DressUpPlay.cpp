#include "DressUpPlay.h"

#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace Driver {
namespace {

using VexoBase::Core::Scripts::MiniGame;
using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

constexpr int kDragSteps = 20;  // frames of the move
constexpr int kHoldSteps = 15;  // frames held over the place, so that the lagging piece arrives

/// Drags the piece on its stand onto the place of its tag, once the stand has come to rest in view.
bool PlayDressUp(MiniGame& game, const Pointer& pointer) {
    for (Draggable* piece : game.object().GetComponentsInChildren<Draggable>()) {
        if (!piece->isDraggable) continue;
        for (Container* place : game.object().GetComponentsInChildren<Container>()) {
            if (!place->acceptObjects || place->tagToCompare != piece->tagToCompare) continue;
            auto from = ReachableMiddle(piece->object());
            auto to = ScreenRect(place->object());
            if (!from || !to) return false;
            // Wait for the stand's slide to end: a piece still moving is pressed where it rests.
            pointer.step(0.6f);
            from = ReachableMiddle(piece->object());
            if (!from) return false;
            glm::vec2 end(to->x + to->z / 2, to->y + to->w / 2);
            pointer.down(*from);
            for (int i = 1; i <= kDragSteps; ++i) pointer.move(*from + (end - *from) * (float(i) / float(kDragSteps)));
            for (int i = 0; i < kHoldSteps; ++i) pointer.move(end);
            pointer.up();
            return true;
        }
    }
    return false;
}

}  // namespace

void RegisterDressUpStrategies() {
    PlayStrategies::Register("VexoBase.GameTemplates.DressUp.DressUpGameManager", PlayDressUp);
}

}  // namespace Driver
