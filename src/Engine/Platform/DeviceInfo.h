#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

/// A moment of the local clock.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// What the app may tell about the machine it runs on, for the feedback mail and for choices by date or
/// language. Each answer has a plain fallback, so none fails.
namespace DeviceInfo {

std::string ProductName();
std::string DeviceModel();
std::string ProcessorType();
std::string OperatingSystem();
/// Megabytes of memory.
int MemorySize();
/// The user's first preferred language as a two-letter code, "en" when the system names none.
std::string SystemLanguage();
LocalTime Now();
/// Fixes what Now answers, for runs that must repeat; nothing goes back to the real clock.
void SetFixedTime(std::optional<LocalTime> time);

}  // namespace DeviceInfo
}  // namespace Engine
