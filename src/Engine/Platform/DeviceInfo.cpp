/*
 * Describes the machine from system files, uname and SDL, and tells the local time. The text
 * lookups treat an empty result as unknown and then fall back to a uname field or a constant. Now
 * reads the real clock unless SetFixedTime has stored a moment, which it then returns unchanged on
 * every call.
 */
#include "Engine/Platform/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cctype>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

#include "Engine/Platform/Files.h"

namespace Engine::DeviceInfo {
namespace {

constexpr const char* kProductName = "Supermarket";
constexpr const char* kFallbackLanguage = "en";

std::optional<LocalTime> fixedTime;

std::string Trim(std::string text) {
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The value after "key" and a separator on the first line that starts with it.
std::string FieldOf(const char* file, const std::string& key, char separator) {
    // A file that cannot be opened yields no lines, so the result is empty, as for a missing key.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(key)) continue;
        auto at = line.find(separator, key.size());
        // Only blanks may stand between key and separator: "model name : X" matches the key "model
        // name", but would not match "model".
        if (at == std::string::npos || Trim(line.substr(key.size(), at - key.size())) != "") continue;
        std::string value = Trim(line.substr(at + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

utsname System() {
    // Zeroed first, so the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string ProductName() { return kProductName; }

std::string DeviceModel() {
    auto text = Files::ReadFile("/sys/devices/virtual/dmi/id/product_name");
    std::string model = text ? Trim(*text) : "";
    return model.empty() ? System().machine : model;
}

std::string ProcessorType() {
    std::string name = FieldOf("/proc/cpuinfo", "model name", ':');
    return name.empty() ? System().machine : name;
}

std::string OperatingSystem() {
    std::string name = FieldOf("/etc/os-release", "PRETTY_NAME", '=');
    utsname system = System();
    return fmt::format("{} ({} {})", name.empty() ? system.sysname : name, system.sysname, system.release);
}

int MemorySize() { return SDL_GetSystemRAM(); }

std::string SystemLanguage() {
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so the first may be null. The
        // text is copied before the list is freed.
        if (locales[0].language) language = locales[0].language;
        SDL_free(locales);
    }
    if (language.size() < 2 || language == "C" || language == "POSIX") return kFallbackLanguage;
    for (char& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
    return language.substr(0, 2);
}

LocalTime Now() {
    if (fixedTime) return *fixedTime;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: tm_year 100 and tm_mon 11 become
    // year 2000, month 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void SetFixedTime(std::optional<LocalTime> time) { fixedTime = time; }

}  // namespace Engine::DeviceInfo
