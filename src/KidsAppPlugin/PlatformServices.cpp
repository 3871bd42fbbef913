#include "KidsAppPlugin/PlatformServices.h"

#include "Engine/Platform/Links.h"
#include "Engine/Platform/Preferences.h"

namespace KidsAppPlugin {
namespace {

PlatformServices& Slot() {
    static PlatformServices services;
    return services;
}

}  // namespace

const PlatformServices& PlatformServices::Current() { return Slot(); }

void PlatformServices::Use(const PlatformServices& services) { Slot() = services; }

Engine::Preferences& PlatformServices::Prefs() {
    // Never saved: it has no file.
    static Engine::Preferences memoryOnly{std::filesystem::path()};
    return Slot().preferences ? *Slot().preferences : memoryOnly;
}

void PlatformServices::SavePrefs() {
    if (Slot().preferences) Slot().preferences->Save();
}

bool PlatformServices::OpenLink(const std::string_view& url) { return Slot().links && Slot().links->Open(url); }

}  // namespace KidsAppPlugin
