/*
 * Reads and writes on/off switches in the platform preferences, using the attribute's value as the
 * index of its key.
 */
#include "KidsAppPlugin/PrefsHandler.h"

#include "Engine/Platform/Preferences.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace KidsAppPlugin {

bool PrefsHandler::GetStatus(PrefsAttribute attribute) {
    const std::string& key = attributes[size_t(attribute)];
    // A first read therefore also writes and saves: a missing "music" becomes 1 and reads as true.
    if (!PlatformServices::Prefs().HasKey(key)) SetPrefValue(attribute, true);
    return PlatformServices::Prefs().GetInt(key, 0) == 1;
}

void PrefsHandler::SetPrefValue(PrefsAttribute attribute, bool status) {
    PlatformServices::Prefs().SetInt(attributes[size_t(attribute)], status ? 1 : 0);
    PlatformServices::SavePrefs();
}

}  // namespace KidsAppPlugin
