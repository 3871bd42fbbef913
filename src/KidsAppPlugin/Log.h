#pragma once

#include <string>

/// The framework's log: "Plugin Manager: " and the message at the information level, while the facade exists and
/// its `showLog` is on. `PrintError` writes at the information level too.
class Log {
public:
    static void Print(const std::string& msg);
    static void PrintError(const std::string& msg);
};
