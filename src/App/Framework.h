#pragma once

#include "App/Application.h"

namespace App {

/// Hands the app's own platform to the framework's `KidsAppPlugin::PlatformServices`: the preferences in the data
/// folder, the settings, the links and the local ad, analytics and review services, the very objects that
/// `Engine::Services` and `Engine::Preferences::Current()` give, so that a switch stored by one is read by the
/// other and the driver sees every link. The app polls them; it must make this after them and drop it first.
class Framework {
public:
    Framework();
    ~Framework();
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;
};

}  // namespace App
