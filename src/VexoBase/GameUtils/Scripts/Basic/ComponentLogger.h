#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameUtils::Scripts {

/// Writes a message to the information log; data binds it to events while a scene is being put together.
class ComponentLogger : public Engine::Component {
public:
    void Log(std::string message);

    static void Describe(Engine::Type<ComponentLogger>& type);
};

}  // namespace VexoBase::GameUtils::Scripts
