#pragma once

#include <array>
#include <string>

namespace KidsAppPlugin {

enum class PrefsAttribute { MusicStatus = 0, SoundsStatus = 1 };

/// The music and sound switches in the preferences: 1 on, 0 off, on when missing.
class PrefsHandler {
public:
    static inline const std::array<std::string, 2> attributes{"music", "sounds"};

    /// Writes the switch on when its key is missing; then whether it holds 1.
    static bool GetStatus(PrefsAttribute attribute);
    /// Stores the switch and saves the preferences at once.
    static void SetPrefValue(PrefsAttribute attribute, bool status);
};

}  // namespace KidsAppPlugin
