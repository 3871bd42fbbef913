#pragma once

#include <memory>
#include <string>

#include "App/Application.h"

namespace App {

/// The platform that the framework reaches through `KidsAppPlugin::PlatformServices`: the preferences in the data
/// folder, the settings, the links and the local ad, analytics and review services, whose answers it delivers once
/// a frame. It must outlive the scenes, whose components may still call the services as they go.
class Framework {
public:
    Framework(const Options& options, const std::string& contentFolder, Engine::Runtime& runtime);
    ~Framework();
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Engine::Runtime& runtime_;
    int hook_ = 0;
};

}  // namespace App
