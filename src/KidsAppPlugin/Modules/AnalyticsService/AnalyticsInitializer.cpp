/*
 * Asks the platform's analytics service to check its dependencies and, on success, raises the
 * static flag that decides whether AnalyticsHandler sends or holds an event. The held events
 * follow by a delayed call on this component.
 */
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsInitializer.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/AnalyticsService.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "Library/Extensions/Extensions.h"

namespace KidsAppPlugin::Modules::AnalyticsService {

// The flag is static and outlives the component, so a new component lowers it and events are held
// until its own check succeeds.
void AnalyticsInitializer::Awake() { isInitialized_ = false; }

void AnalyticsInitializer::Start() {
    Engine::AnalyticsService* service = PlatformServices::Analytics();
    if (!service) return;
    Engine::Handle<AnalyticsInitializer> self(this);
    service->CheckDependencies([self, service](bool available, const std::string& status) {
        if (!available) {
            Engine::Log::Error("Could not resolve all analytics dependencies: {}", status);
            return;
        }
        service->SetCollectionEnabled(true);
        service->SetUncaughtExceptionsFatal(true);
        // Raised before the delayed release, so events logged during those 2 s are sent at once,
        // ahead of the held ones.
        isInitialized_ = true;
        if (self)
            Library::Extensions::BehaviourExtensions::Invoke(
                *self, [] { Analytics::AnalyticsHandler::OnAnalyticsInitialized(); }, kReleaseDelay);
    });
}

}  // namespace KidsAppPlugin::Modules::AnalyticsService
