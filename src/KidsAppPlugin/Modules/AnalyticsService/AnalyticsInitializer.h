#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace KidsAppPlugin::Modules::AnalyticsService {

/// Starts the analytics service: its dependency check when first active and, once that succeeds, collection and
/// fatal crash reports, then the held events 2 s later. A failed check is logged and leaves every event held.
class AnalyticsInitializer : public Engine::Component {
public:
    static constexpr float kReleaseDelay = 2;  // seconds after readiness

    static bool IsInitialized() { return isInitialized_; }

    void Awake() override;
    void Start() override;

    static void Describe(Engine::Type<AnalyticsInitializer>&) {}

private:
    static inline bool isInitialized_ = false;
};

}  // namespace KidsAppPlugin::Modules::AnalyticsService
