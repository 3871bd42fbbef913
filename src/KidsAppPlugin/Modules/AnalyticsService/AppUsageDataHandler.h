#pragma once

#include <cstdint>
#include <string>

#include "Engine/Scene/Type.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

namespace KidsAppPlugin::Modules::AnalyticsService::Analytics {

/// Counts the app's openings and keeps play-time figures in the preferences, and reports openings, pauses,
/// resumptions and the end of the app. Each creation counts one opening: put it once on an object that lives as
/// long as the app.
///
/// The stored "average" is not a mean: every pause, resumption and quit adds the whole time since start to it and
/// divides the sum by the opening counter. While that counter is 0 the figure is left as it is.
class AppUsageDataHandler : public QRV::GameUtils::SingletonBehaviour<AppUsageDataHandler> {
public:
    static constexpr const char* kAppOpenCounter = "AppOpenCounter";
    static constexpr const char* kAveragePlayTime = "AveragePlayTimeInSeconds";
    static constexpr const char* kHighestPlayTime = "HighestPlayTimeInSeconds";

    /// The time-in-app group of a whole number of seconds.
    static std::string SessionGroup(std::int64_t seconds);

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void Describe(Engine::Type<AppUsageDataHandler>&) {}

private:
    static std::int64_t SessionDuration();
    static void UpdateAverage(std::int64_t seconds);
    static void UpdateHighest(std::int64_t seconds);
    static void Report(const std::string& eventName);
};

}  // namespace KidsAppPlugin::Modules::AnalyticsService::Analytics
