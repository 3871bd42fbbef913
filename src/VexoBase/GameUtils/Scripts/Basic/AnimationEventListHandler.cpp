/*
 * Looks up events by name through a map that Start builds from the configured list. Calls and
 * removals work on the map alone, so they find nothing before Start has run, and later edits to
 * the list have no effect until Start runs again.
 */
#include "VexoBase/GameUtils/Scripts/Basic/AnimationEventListHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::GameUtils::Scripts::Basic {

void EventData::Describe(Engine::Record<EventData>& record) {
    record.Field("eventName", &EventData::eventName).Field("callBackEvent", &EventData::callBackEvent);
}

void AnimationEventListHandler::Start() {
    _mAnimationEventDictionary.clear();
    // emplace leaves an existing key alone, so a second entry with the same name is logged and its
    // event never reaches the map.
    for (auto& entry : mAnimationEventList)
        if (!_mAnimationEventDictionary.emplace(entry.eventName, entry.callBackEvent).second)
            Engine::Log::Error("{}: the animation event \"{}\" is listed twice; the first is kept", object().Path(),
                               entry.eventName);
}

void AnimationEventListHandler::CallAnimationEventByName(std::string name) {
    auto found = _mAnimationEventDictionary.find(name);
    if (found != _mAnimationEventDictionary.end()) found->second();
}

// The list keeps its entry, so a new Start would bring the name back. An unknown name is ignored.
void AnimationEventListHandler::RemoveAnimationEventByName(std::string name) { _mAnimationEventDictionary.erase(name); }

void AnimationEventListHandler::Describe(Engine::Type<AnimationEventListHandler>& type) {
    type.Field("mAnimationEventList", &AnimationEventListHandler::mAnimationEventList)
        .Operation("CallAnimationEventByName", &AnimationEventListHandler::CallAnimationEventByName)
        .Operation("RemoveAnimationEventByName", &AnimationEventListHandler::RemoveAnimationEventByName);
}

}  // namespace VexoBase::GameUtils::Scripts::Basic
