#include "TappingPlay.h"

#include <optional>
#include <vector>

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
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

/// Where a press at the middle of the object's collider lands on that object (or on a child of it), on screen.
std::optional<glm::vec2> MiddleOf(Engine::Object& target) {
    auto* collider = target.GetComponent<Engine::Collider2D>();
    Engine::Camera* camera = Engine::Camera::main();
    if (!collider || !camera) return std::nullopt;
    auto [lo, hi] = collider->bounds();
    glm::vec2 screen = camera->WorldToScreenPoint(glm::vec3((lo + hi) * 0.5f, 0), Engine::Screen::size());
    for (Engine::Object* picked = Engine::Input::Get().Pick(screen); picked; picked = picked->parent())
        if (picked == &target) return screen;
    return std::nullopt;
}

/// Taps a character that stands fully up and was not hit yet.
bool PlayWhackAMole(MiniGame& game, const Pointer& pointer) {
    for (Character* character : game.object().GetComponentsInChildren<Character>()) {
        if (!character->AcceptInput || character->IsClicked) continue;
        if (auto spot = MiddleOf(character->object())) {
            pointer.Tap(*spot);
            return true;
        }
    }
    return false;
}

/// Taps the first drifting object that a press at its middle reaches.
bool PlayPopping(MiniGame& game, const Pointer& pointer) {
    for (PopMovingObject* item : game.object().GetComponentsInChildren<PopMovingObject>())
        if (auto spot = MiddleOf(item->object())) {
            pointer.Tap(*spot);
            return true;
        }
    return false;
}

}  // namespace

void RegisterTappingStrategies() {
    PlayStrategies::Register("VexoBase.GameTemplates.WhackAMole.WhackAMoleManager", PlayWhackAMole);
    PlayStrategies::Register("VexoBase.GameTemplates.Pop_Moving_Objects.Scripts.PopMovingObjectsHandler", PlayPopping);
}

}  // namespace Driver
