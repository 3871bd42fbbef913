/*
 * Turns the app's start, pauses, resumptions and quit into analytics events, with an opening
 * counter and play-time figures kept in the preferences between runs. Start raises the counter by
 * which the stored average is later divided. Each pause, resumption or quit takes the time since
 * start, updates both figures and only then reports, because the report reads them back from the
 * preferences. Events go through AnalyticsHandler, which holds them until the service is ready.
 */
#include "KidsAppPlugin/Modules/AnalyticsService/AppUsageDataHandler.h"

#include <array>
#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Version.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/Preferences.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace KidsAppPlugin::Modules::AnalyticsService::Analytics {
namespace {

// No store installs a desktop build: the platform names neither an installer nor a mode.
constexpr const char* kInstallerName = "unknown";
constexpr const char* kInstallMode = "unknown";

// The upper end (exclusive) of each group, in seconds.
constexpr std::array<std::pair<std::int64_t, const char*>, 7> kGroups{{
    {60, "0-60 seconds"},
    {300, "1-5 minutes"},
    {900, "5-15 minutes"},
    {1500, "15-25 minutes"},
    {2100, "25-35 minutes"},
    {2700, "35-45 minutes"},
    {3600, "45-60 minutes"},
}};
constexpr const char* kLongestGroup = "60+ minutes";

Engine::Preferences& Prefs() { return PlatformServices::Prefs(); }

}  // namespace

std::string AppUsageDataHandler::SessionGroup(std::int64_t seconds) {
    // The first group whose end lies above the value wins, so the table must stay in ascending
    // order. For example, 59 gives "0-60 seconds", 60 fails the first test and gives "1-5
    // minutes", and 3600 passes none and falls through to "60+ minutes".
    for (const auto& [below, group] : kGroups)
        if (seconds < below) return group;
    return kLongestGroup;
}

std::int64_t AppUsageDataHandler::SessionDuration() {
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // The cast drops the fraction, so 59.9 s counts as 59. Without a current runtime the session
    // counts as 0 s.
    return runtime ? std::int64_t(runtime->preciseTime()) : 0;
}

void AppUsageDataHandler::Start() {
    // A missing counter reads as 0 and marks the first opening, which is reported under an event
    // name of its own.
    const int counter = Prefs().GetInt(kAppOpenCounter, 0);
    if (counter != 0) {
        Prefs().SetInt(kAppOpenCounter, counter + 1);
        // The event carries the raised count: a stored 4 is saved and sent as 5.
        AnalyticsHandler::LogEvent("app_open", {{"app_name", Engine::DeviceInfo::ProductName()},
                                                {"app_version", std::string(Engine::Version())},
                                                {"app_open_counter", std::int64_t(counter + 1)}});
    } else {
        Prefs().SetInt(kAppOpenCounter, 1);
        AnalyticsHandler::LogEvent("first_app_open", {{"app_installer_name", std::string(kInstallerName)},
                                                      {"install_mode", std::string(kInstallMode)}});
    }
}

void AppUsageDataHandler::UpdateAverage(std::int64_t seconds) {
    const int counter = Prefs().GetInt(kAppOpenCounter, 0);
    // Keeps the division below from dividing by zero when no opening has been counted yet.
    if (counter == 0) return;
    // With 100 stored, a session of 50 s and 3 openings, the new figure is (100 + 50) / 3 = 50.
    // The sum is made in double and narrowed to float only for storage.
    Prefs().SetFloat(kAveragePlayTime,
                     float((double(Prefs().GetFloat(kAveragePlayTime, 0)) + double(seconds)) / double(counter)));
}

void AppUsageDataHandler::UpdateHighest(std::int64_t seconds) {
    // A missing figure reads as 0, so a session of 0 s writes nothing; an equal time does not
    // write either.
    if (Prefs().GetFloat(kHighestPlayTime, 0) < float(seconds)) Prefs().SetFloat(kHighestPlayTime, float(seconds));
}

void AppUsageDataHandler::Report(const std::string& eventName) {
    // The duration is read anew here, so the group can belong to a slightly later moment than the
    // figures just stored.
    const std::string group = SessionGroup(SessionDuration());
    AnalyticsHandler::LogEvent(eventName, {{"app_name", Engine::DeviceInfo::ProductName()},
                                           {"app_version", std::string(Engine::Version())},
                                           {"app_open_counter", std::int64_t(Prefs().GetInt(kAppOpenCounter, 0))},
                                           {"session_time_group", group},
                                           {"average_play_duration", double(Prefs().GetFloat(kAveragePlayTime, 0))},
                                           {"highest_play_duration", double(Prefs().GetFloat(kHighestPlayTime, 0))}});
    // The same group goes out a second time as an event of its own, so both events of one report
    // agree.
    AnalyticsHandler::LogEvent("game_length", {{"length", group}});
}

void AppUsageDataHandler::OnApplicationQuit() {
    // One reading feeds both updates, so the average and the highest figure rest on the same
    // number of seconds.
    const std::int64_t s = SessionDuration();
    UpdateAverage(s);
    UpdateHighest(s);
    Report("app_quit");
}

void AppUsageDataHandler::OnApplicationPause(bool paused) {
    // Pausing and resuming are handled alike and differ only in the event name. The duration runs
    // from the start, not from the last pause.
    const std::int64_t s = SessionDuration();
    UpdateHighest(s);
    UpdateAverage(s);
    Report(paused ? "app_paused" : "app_resumed");
}

}  // namespace KidsAppPlugin::Modules::AnalyticsService::Analytics
