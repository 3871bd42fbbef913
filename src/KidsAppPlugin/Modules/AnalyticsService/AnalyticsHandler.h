#pragma once

#include <string>
#include <vector>

#include "Engine/Services/AnalyticsService.h"

namespace KidsAppPlugin::Modules::AnalyticsService::Analytics {

/// One named parameter of an event: text, a 64-bit integer or a real.
using AnalyticsParameter = Engine::AnalyticsParameter;

/// The one road of the app's analytics events. Until the service is ready they are held; once it is, each goes out
/// with "user_type" (the "UserType" preference, "Free User" when missing) in front of its parameters.
class AnalyticsHandler {
public:
    struct AnalyticsEvent {
        std::string EventName;
        std::vector<AnalyticsParameter> Parameters;
    };

    static void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters = {});
    /// Removes every ".prefab", then every "(Clone)", then every "/".
    static std::string RemovePrefabAndCloneText(std::string str);
    /// Sends the held events in order and forgets them; the initializer calls it.
    static void OnAnalyticsInitialized();

    static const std::vector<AnalyticsEvent>& EventQueue() { return eventQueue_; }
    /// Forgets the held events, for tests.
    static void ClearQueue() { eventQueue_.clear(); }

private:
    static void QueueEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);
    static std::string UserType();
    static inline std::vector<AnalyticsEvent> eventQueue_;
};

}  // namespace KidsAppPlugin::Modules::AnalyticsService::Analytics
