/*
 * Events logged before the service is ready wait in a static queue, in the order they came; later
 * ones go straight to the platform service with the user type in front. The initializer's delayed
 * call empties the queue by passing each held event through the normal logging path again.
 */
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"

#include "Engine/Platform/Preferences.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsInitializer.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace KidsAppPlugin::Modules::AnalyticsService::Analytics {
namespace {

void RemoveAll(std::string& text, const std::string& part) {
    // The part must not be empty: an empty one is found at every position and erases nothing, so
    // the loop would not end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

std::string AnalyticsHandler::UserType() { return PlatformServices::Prefs().GetString("UserType", "Free User"); }

void AnalyticsHandler::LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (!AnalyticsInitializer::IsInitialized()) {
        QueueEvent(eventName, parameters);
        return;
    }
    std::vector<AnalyticsParameter> sent;
    sent.reserve(parameters.size() + 1);
    // The preference is read when the event is sent, so a held event carries the user type as it
    // stands at release.
    sent.push_back({"user_type", UserType()});
    sent.insert(sent.end(), parameters.begin(), parameters.end());
    if (Engine::AnalyticsService* service = PlatformServices::Analytics()) service->LogEvent(eventName, sent);
}

void AnalyticsHandler::QueueEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    eventQueue_.push_back({eventName, parameters});
}

std::string AnalyticsHandler::RemovePrefabAndCloneText(std::string str) {
    RemoveAll(str, ".prefab");
    RemoveAll(str, "(Clone)");
    RemoveAll(str, "/");
    return str;
}

void AnalyticsHandler::OnAnalyticsInitialized() {
    std::vector<AnalyticsEvent> held;
    // The swap empties the queue before the loop, so an event that LogEvent has to hold again goes
    // into the fresh queue and not into the list being walked.
    held.swap(eventQueue_);
    for (const AnalyticsEvent& e : held) LogEvent(e.EventName, e.Parameters);
}

}  // namespace KidsAppPlugin::Modules::AnalyticsService::Analytics
