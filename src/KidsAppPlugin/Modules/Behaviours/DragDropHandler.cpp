/*
 * Hands the pointer's position, widened to three dimensions, to whichever drag callback is set and
 * skips an unset one.
 */
#include "KidsAppPlugin/Modules/Behaviours/DragDropHandler.h"

#include "Engine/UI/EventSystem.h"

void DragDropHandler::Relay(const Callback& callback, const Engine::PointerEventData& eventData) {
    if (callback) callback(Engine::EventSystem::Selected(), glm::vec3(eventData.position, 0));
}
