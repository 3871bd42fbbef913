/*
 * Records events, exceptions and the two switches as the calls arrive, for a test to inspect. Only
 * the dependency check is answered through a script and the queue that Poll advances.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Services/AnalyticsService.h"
#include "Engine/Services/AnswerQueue.h"
#include "Engine/Services/AnswerScript.h"

namespace Engine::Testing {

/// An analytics service that records what it is told; the dependency check answers as scripted (a failure's
/// error is the status name it reports).
class ScriptedAnalyticsService : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    struct Exception {
        std::string where, what;
        bool fatal = false;
    };

    AnswerScript dependencies;
    std::vector<Event> events;
    std::vector<Exception> exceptions;
    bool collecting = false;
    bool fatal = false;

    void CheckDependencies(std::function<void(bool available, const std::string& status)> done) override {
        // An empty scripted error means success and reports "Available"; an error such as
        // "Missing" gives false with "Missing" as the status.
        auto answer = dependencies.Next();
        answers_.Post([done = std::move(done),
                       answer] { done(answer.error.empty(), answer.error.empty() ? "Available" : answer.error); },
                      answer.delayPolls);
    }
    // Only noted: LogEvent records events whether collection is on or off.
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUncaughtExceptionsFatal(bool value) override { fatal = value; }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        // The name and parameters are copied, because the views need not outlive the call.
        events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    void RecordException(std::string_view where, std::string_view what) override {
        // Stores the flag as it is now, so a later switch leaves earlier records unchanged.
        exceptions.push_back({std::string(where), std::string(what), fatal});
    }
    void Poll() override { answers_.Poll(); }

private:
    AnswerQueue answers_;
};

}  // namespace Engine::Testing
