/*
 * Construction gathers the installed engine services into one `PlatformServices` value and puts it
 * in use; destruction puts a default one in its place, so this object's lifetime bounds the use of
 * the app's services.
 */
#include "App/Framework.h"

#include "Engine/Platform/Preferences.h"
#include "Engine/Services/Services.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace App {

Framework::Framework() {
    const Engine::Services::Entries& installed = Engine::Services::Installed();
    KidsAppPlugin::PlatformServices services;
    // `Current()` is asked only after `HasCurrent()`; without preferences a null pointer is handed
    // over.
    services.preferences = Engine::Preferences::HasCurrent() ? &Engine::Preferences::Current() : nullptr;
    services.settings = installed.settings;
    services.links = installed.links;
    services.ads = installed.ads;
    services.analytics = installed.analytics;
    services.review = installed.review;
    KidsAppPlugin::PlatformServices::Use(services);
}

Framework::~Framework() { KidsAppPlugin::PlatformServices::Use({}); }

}  // namespace App
