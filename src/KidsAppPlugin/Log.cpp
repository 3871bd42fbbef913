#include "KidsAppPlugin/Log.h"

#include "Engine/Core/Log.h"
#include "KidsAppPlugin/PluginManager.h"

namespace {

void Write(const std::string& msg) {
    PluginManager* facade = PluginManager::Instance();
    if (!facade || !facade->showLog) return;
    Engine::Log::Info("Plugin Manager: " + msg);
}

}  // namespace

void Log::Print(const std::string& msg) { Write(msg); }

// Errors of the framework are written at the information level, as they always were.
void Log::PrintError(const std::string& msg) { Write(msg); }
