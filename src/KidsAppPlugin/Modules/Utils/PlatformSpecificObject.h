#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace KidsAppPlugin::Modules {

enum class PlatformType { Google = 0, Apple = 1, Amazon = 2, Unknown = 3 };

/// The store the app is built for.
struct Platform {
    static constexpr PlatformType CurrentPlatform = PlatformType::Google;
};

}  // namespace KidsAppPlugin::Modules

namespace KidsAppPlugin::Modules::Utils {

/// Shows its object only in the build for the store it names; this build reads `showOnAndroid` alone, the others
/// are data for other stores.
class PlatformSpecificObject : public Engine::Component {
public:
    bool showOnAndroid = true;
    bool showOnIOS = true;
    bool showOnAmazon = true;

    void UpdateState();
    void Awake() override { UpdateState(); }

    static void Describe(Engine::Type<PlatformSpecificObject>& type) {
        type.Field("showOnAndroid", &PlatformSpecificObject::showOnAndroid)
            .Field("showOnIOS", &PlatformSpecificObject::showOnIOS)
            .Field("showOnAmazon", &PlatformSpecificObject::showOnAmazon)
            .Operation("UpdateState", &PlatformSpecificObject::UpdateState);
    }
};

}  // namespace KidsAppPlugin::Modules::Utils
