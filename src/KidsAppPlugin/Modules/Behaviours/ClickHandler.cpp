/*
 * Passes clicks on to one callback and turns them on or off through the 2D collider found in
 * Awake; without a collider both switches do nothing.
 */
#include "KidsAppPlugin/Modules/Behaviours/ClickHandler.h"

#include "Engine/Scene/Object.h"

void ClickHandler::OnPointerClick(Engine::PointerEventData&) {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (OnClick) OnClick(&object());
}

void ClickHandler::EnableClick() {
    if (_collider2D) _collider2D->SetEnabled(true);
}

void ClickHandler::DisableClick() {
    if (_collider2D) _collider2D->SetEnabled(false);
}

void ClickHandler::Describe(Engine::Type<ClickHandler>& type) {
    type.Operation("EnableClick", &ClickHandler::EnableClick).Operation("DisableClick", &ClickHandler::DisableClick);
}
