#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Services/AnalyticsService.h"
#include "Engine/Services/AnswerQueue.h"

namespace Engine {

/// Keeps events and crash reports as JSON lines in the data folder; nothing leaves the machine. Each file
/// is capped: when the next line would pass the cap, the file becomes the ".old" one (replacing the last
/// such) and a new one starts, so at most twice the cap stays on disk.
class LocalAnalyticsService : public AnalyticsService {
public:
    static constexpr std::size_t kDefaultCap = 1024 * 1024;  // bytes a file
    static constexpr const char* kEventsFile = "analytics.jsonl";
    static constexpr const char* kCrashesFile = "crashes.jsonl";

    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    explicit LocalAnalyticsService(std::filesystem::path folder, std::size_t cap = kDefaultCap);

    void CheckDependencies(std::function<void(bool available, const std::string& status)> done) override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetUncaughtExceptionsFatal(bool fatal) override { fatal_ = fatal; }
    /// Ignored while collection is off.
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void RecordException(std::string_view where, std::string_view what) override;
    void Poll() override { answers_.Poll(); }

    /// The events logged since the last call (the driver reports them).
    std::vector<LoggedEvent> TakeLoggedEvents();

private:
    void Append(const char* file, const std::string& line);

    std::filesystem::path folder_;
    std::size_t cap_;
    bool collecting_ = true;
    bool fatal_ = false;
    bool failureLogged_ = false;
    std::vector<LoggedEvent> logged_;
    AnswerQueue answers_;
};

}  // namespace Engine
