/*
 * Writes analytics to local files, one JSON object per line, with events and exceptions in
 * separate files. Both kinds of record go through Append, which keeps file sizes in check and
 * reports write failures. Events are also kept in memory until TakeLoggedEvents collects them.
 * Switching collection off stops events but not exception records.
 */
#include "Engine/Services/LocalAnalyticsService.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Platform/DeviceInfo.h"

namespace Engine {
namespace {

constexpr const char* kAvailable = "Available";
constexpr const char* kOldSuffix = ".old";

std::string TimeStamp() {
    LocalTime t = DeviceInfo::Now();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path folder, std::size_t cap)
    : folder_(std::move(folder)), cap_(cap) {}

void LocalAnalyticsService::CheckDependencies(std::function<void(bool available, const std::string& status)> done) {
    answers_.Post([done = std::move(done)] {
        if (done) done(true, kAvailable);
    });
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!collecting_) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // A repeated parameter name keeps its last value in the file, while the copy in `logged_`
    // holds every entry.
    for (const AnalyticsParameter& p : parameters) std::visit([&](auto& v) { values[p.name] = v; }, p.value);
    nlohmann::ordered_json line = {{"time", TimeStamp()}, {"event", name}, {"parameters", values}};
    // Names and values are the app's own texts but may hold anything; the dump escapes them all.
    Append(kEventsFile, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    logged_.push_back({std::string(name), {parameters.begin(), parameters.end()}});
}

void LocalAnalyticsService::RecordException(std::string_view where, std::string_view what) {
    nlohmann::ordered_json line = {{"time", TimeStamp()}, {"where", where}, {"what", what}, {"fatal", fatal_}};
    Append(kCrashesFile, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalAnalyticsService::Append(const char* file, const std::string& line) {
    std::filesystem::path path = folder_ / file;
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    // The 1 counts the newline: with a cap of 100, a file of 90 bytes takes a line of 9 but is
    // moved aside for a line of 10. A missing file sets `error` and skips this. The rename
    // replaces the previous old file, so one older generation remains.
    if (!error && size + line.size() + 1 > cap_) {
        auto old = path;
        old += kOldSuffix;
        std::filesystem::rename(path, old, error);
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    // Warns once per run of failures; a successful write arms the warning again.
    if (out) {
        failureLogged_ = false;
    } else if (!failureLogged_) {
        failureLogged_ = true;
        Log::Warning("Cannot write {}: {}", path.string(), std::strerror(errno));
    }
}

std::vector<LocalAnalyticsService::LoggedEvent> LocalAnalyticsService::TakeLoggedEvents() {
    // Leaves the list empty, so each event is handed out once.
    return std::exchange(logged_, {});
}

}  // namespace Engine
