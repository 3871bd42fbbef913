#pragma once

namespace VexoBase::GameUtils::Scripts {

/// The sorting layers that kit scenes use; "Selection" is where a held item is drawn.
struct SortingLayers {
    static constexpr const char* Background = "Background";
    static constexpr const char* Midground = "Midground";
    static constexpr const char* Foreground = "Foreground";
    static constexpr const char* Selection = "Selection";
    static constexpr const char* UI = "UI";
    static constexpr const char* Overlay = "Overlay";
};

}  // namespace VexoBase::GameUtils::Scripts
