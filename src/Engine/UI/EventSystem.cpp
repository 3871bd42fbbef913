/*
 * Keeps the enabled event systems in a list in the order they were enabled, with one selection
 * beside it that belongs to no system.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <vector>

#include "Engine/Scene/Object.h"

namespace Engine {
namespace {
std::vector<EventSystem*>& systems() {
    static std::vector<EventSystem*> list;
    return list;
}
Handle<Object>& selection() {
    static Handle<Object> selected;
    return selected;
}
}  // namespace

EventSystem* EventSystem::current() { return systems().empty() ? nullptr : systems().front(); }

Object* EventSystem::Selected() { return selection().get(); }
void EventSystem::Select(Object* o) { selection() = Handle<Object>(o); }

void EventSystem::OnEnable() { systems().push_back(this); }
// Erasing keeps the order of the rest, so when the first system goes, the one enabled next after
// it becomes current.
void EventSystem::OnDisable() { std::erase(systems(), this); }

void EventSystem::Describe(Type<EventSystem>&) {}

}  // namespace Engine
