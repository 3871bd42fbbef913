#include "PuzzlePlay.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameTemplates/ConnectTheDots/CTDHandler.h"

namespace Driver {
namespace {

using VexoBase::Core::Scripts::MiniGame;
using VexoBase::GameTemplates::ConnectTheDots::Scripts::CTDHandler;

constexpr int kDragSteps = 10;      // frames of the pen's way from one dot to the next
constexpr float kRestOnDot = 0.4f;  // seconds the pen rests on a dot before the finger lifts

glm::vec2 ToScreen(glm::vec3 world) {
    Engine::Camera* camera = Engine::Camera::main();
    return camera ? camera->WorldToScreenPoint(world, Engine::Screen::size()) : glm::vec2(0);
}

/// Connect the dots: drags the pen from where it is to the next dot and rests there until it connects.
bool PlayConnectTheDots(MiniGame& game, const Pointer& pointer) {
    auto* board = game.object().GetComponentInChildren<CTDHandler>();
    if (!board || !board->pen() || !board->pen()->isDraggable) return false;
    const int next = board->currentDotIndex();
    if (next >= board->dotsCount()) return false;
    const glm::vec2 from = ToScreen(board->pen()->transform().position());
    const glm::vec2 to = ToScreen(board->dots()[std::size_t(next)]->transform().position());
    pointer.down(from);
    for (int i = 1; i <= kDragSteps; ++i) {
        pointer.step(1.0f / 60.0f);
        pointer.move(from + (to - from) * (float(i) / kDragSteps));
    }
    pointer.step(kRestOnDot);
    pointer.up();
    return true;
}

}  // namespace

void RegisterPuzzleStrategies() {
    PlayStrategies::Register("VexoBase.GameTemplates.ConnectTheDots.Scripts.CTDHandler", PlayConnectTheDots);
}

}  // namespace Driver
