/*
 * Passes a message to the information log; the fixed "{}" format keeps braces in the message as
 * plain text.
 */
#include "VexoBase/GameUtils/Scripts/Basic/ComponentLogger.h"

#include "Engine/Core/Log.h"

namespace VexoBase::GameUtils::Scripts {

void ComponentLogger::Log(std::string message) { Engine::Log::Info("{}", message); }

void ComponentLogger::Describe(Engine::Type<ComponentLogger>& type) { type.Operation("Log", &ComponentLogger::Log); }

}  // namespace VexoBase::GameUtils::Scripts
