/*
 * Runs a character's cycle as two routines that start each other: Show waits, takes a hole from
 * the manager and rises, then Hide waits, sinks and frees the hole. OnTap cuts in through two
 * flags: it sets IsClicked, which Hide checks after its wait to end the cycle. The hole then stays
 * taken until FreePosition is called.
 */
#include "VexoBase/GameTemplates/WhackAMole/Character.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameTemplates/WhackAMole/WhackAMoleManager.h"

namespace VexoBase::GameTemplates::WhackAMole {

void Character::OnTap() {
    // A hit counts once: the character is no longer up once it was hit.
    if (!AcceptInput || IsClicked) return;
    // Both flags change before the event is raised, so a listener that taps again has no effect.
    AcceptInput = false;
    IsClicked = true;
    OnClick();
}

void Character::FreePosition() {
    if (Manager) Manager->FreePosition(PositionOccupied);
}

void Character::StartCycle() { StartRoutine(Show()); }

Engine::Routine Character::Show() {
    WhackAMoleManager* manager = Manager.get();
    co_await Engine::Seconds(manager->RandomWait());
    int hole = manager->TakeFreePosition();
    while (hole < 0) {  // more characters than holes: wait for one to be freed
        co_await Engine::NextFrame();
        hole = manager->TakeFreePosition();
    }
    PositionOccupied = hole;
    if (auto* group = object().GetComponent<Engine::SortingGroup>())
        group->sortingOrder = manager->SortingOrderOf(hole);
    OnShow();
    // Set outright on each rise, since the tween is relative: no error builds up from one cycle to
    // the next.
    transform().SetPosition(manager->_positions[size_t(hole)]);
    Engine::Tweens::MoveY(transform(), manager->_yChange, manager->_tweenDuration).SetRelative();
    co_await Engine::Seconds(manager->_tweenDuration);
    AcceptInput = true;
    // The hole is passed along, so Hide frees the one taken here whatever the public
    // `PositionOccupied` holds by then.
    StartRoutine(Hide(hole));
}

Engine::Routine Character::Hide(int hole) {
    WhackAMoleManager* manager = Manager.get();
    co_await Engine::Seconds(manager->RandomWait());
    // Closed before the fall starts, so a tap on a sinking character does not count.
    AcceptInput = false;
    if (IsClicked) co_return;
    OnHide();
    Engine::Tweens::MoveY(transform(), -manager->_yChange, manager->_tweenDuration).SetRelative();
    co_await Engine::Seconds(manager->_tweenDuration);
    // Freed only after the fall, or another character could rise from the hole while this one is
    // still sinking.
    manager->FreePosition(hole);
    StartRoutine(Show());
}

void Character::Describe(Engine::Type<Character>& type) {
    type.Field("AcceptInput", &Character::AcceptInput)
        .Field("IsClicked", &Character::IsClicked)
        .Field("PositionOccupied", &Character::PositionOccupied)
        .Field("Manager", &Character::Manager)
        .Event("OnShow", &Character::OnShow)
        .Event("OnHide", &Character::OnHide)
        .Event("OnClick", &Character::OnClick)
        .Operation("OnTap", &Character::OnTap)
        .Operation("FreePosition", &Character::FreePosition);
}

}  // namespace VexoBase::GameTemplates::WhackAMole
