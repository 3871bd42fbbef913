#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Hands web, store and mail links to the system, which opens them with the user's own programs.
class Links {
public:
    enum class Mode {
        Open,        // hand links to the system
        RecordOnly,  // open nothing, only remember (the driver reports them)
    };

    explicit Links(Mode mode = Mode::Open) : mode_(mode) {}

    /// Gives the link to the system as one argument, never through a shell. Only a link that starts with a
    /// scheme ("https:", "mailto:") and holds no spaces or control characters goes out; others are refused
    /// and logged. Gives whether the link went out (or was recorded).
    bool Open(std::string_view url);

    /// The links opened since the last call, in order.
    std::vector<std::string> TakeOpened();

    /// Whether `url` is a link that Open would hand on.
    static bool IsSafe(std::string_view url);

private:
    Mode mode_;
    std::vector<std::string> opened_;
};

}  // namespace Engine
