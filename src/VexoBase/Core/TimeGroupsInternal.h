#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace VexoBase::Core::Scripts {

/// The text of the first row whose bound (seconds, exclusive) lies above `seconds`, else `otherwise`.
inline std::string TimeGroup(float seconds, std::initializer_list<std::pair<float, const char*>> rows,
                             const char* otherwise) {
    for (auto& [bound, text] : rows)
        if (seconds < bound) return text;
    return otherwise;
}

}  // namespace VexoBase::Core::Scripts
