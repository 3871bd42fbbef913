#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Named events and crash reports. Answers come on the main thread, on a later Poll.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Whether the service can work, with the name of its status.
    virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Whether exceptions that reach the crash reporter count as fatal.
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    /// An exception caught at the edge of a callback: `where` it happened and `what` it said.
    virtual void RecordException(std::string_view where, std::string_view what) = 0;

    virtual void Poll() = 0;
};

}  // namespace Engine
