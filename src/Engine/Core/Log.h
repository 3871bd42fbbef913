#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// The engine log. Lines go to standard error and to every listener (the driver collects them).
namespace Log {

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

using Listener = std::function<void(LogLevel, std::string_view)>;
/// Adds a listener; returns an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);
/// Whether lines are echoed to standard error (on by default; tests and the driver turn it off).
void SetEcho(bool echo);

const char* LevelName(LogLevel level);

}  // namespace Log
}  // namespace Engine
