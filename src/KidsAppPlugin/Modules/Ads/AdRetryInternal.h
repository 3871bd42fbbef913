#pragma once

#include <fmt/format.h>

#include <string>

#include "Engine/Core/Log.h"

namespace KidsAppPlugin::Modules::Ads {

/// Failures in a row after which no load starts by itself.
inline constexpr int kMaxAutomaticRetries = 20;
/// The wait that a refused load is given, so that it never starts.
inline constexpr float kNeverRetry = -999;
/// Seconds added to the wait for each failure beyond the first few.
inline constexpr float kRetryStep = 10;

/// The wait before an automatic reload after `failures` in a row: the base wait for the first `maxRetries`, then
/// ten seconds more for each further one, and never after `kMaxAutomaticRetries`. `prefix` starts the log lines
/// ("" for interstitials, "Reward " for rewarded ads).
inline float DelayForReloadingAfterFail(int failures, float baseDelay, int maxRetries, const std::string& prefix) {
    if (failures <= maxRetries) return baseDelay;
    if (failures > kMaxAutomaticRetries) {
        Engine::Log::Info(
            "{}Ad has failed {} times. Ad Failed Retry Delay is set to -999f so that it will never be "
            "called again",
            prefix, failures);
        return kNeverRetry;
    }
    float delay = baseDelay + float(failures - maxRetries) * kRetryStep;
    Engine::Log::Info("{}Ad Failed Retry Delay is increased to {} secs as ad has failed consequently {} times", prefix,
                      delay, failures);
    return delay;
}

}  // namespace KidsAppPlugin::Modules::Ads
