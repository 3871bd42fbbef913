#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameUtils::Scripts::Basic {

struct EventData {
    std::string eventName;
    Engine::Event<> callBackEvent;

    static void Describe(Engine::Record<EventData>& record);
};

/// A table from names to events, for animation events that name what they raise.
class AnimationEventListHandler : public Engine::Component {
public:
    std::vector<EventData> mAnimationEventList;

    /// Builds the table from the list, in order; the names must be unique.
    void Start() override;
    /// Raises the named event; an unknown name does nothing.
    void CallAnimationEventByName(std::string name);
    void RemoveAnimationEventByName(std::string name);

    static void Describe(Engine::Type<AnimationEventListHandler>& type);

private:
    std::map<std::string, Engine::Event<>> _mAnimationEventDictionary;
};

}  // namespace VexoBase::GameUtils::Scripts::Basic
