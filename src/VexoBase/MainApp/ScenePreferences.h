#pragma once

#include <optional>

#include "VexoBase/MainApp/SceneData.h"

namespace VexoBase::MainApp {

/// The category chosen on the selection screen, kept from scene to scene for the life of the process; nothing of
/// it is saved. Empty until the selection screen first starts.
struct SelectionScenePreference {
    static inline std::optional<SelectionSceneData::CategoryData> CategoryData;
    /// The record, made empty when there is none yet.
    static SelectionSceneData::CategoryData& Category() {
        if (!CategoryData) CategoryData.emplace();
        return *CategoryData;
    }
};

/// The game chosen on the sub-selection screen and its index: -1 when the selection screen chose the sequence
/// itself, which then decides what the game scene loads and where its back button leads.
struct SubSelectionScenePreference {
    static inline std::optional<SubSelectionSceneData::GameData> GameData;
    static inline int GameIndex = 0;
    static SubSelectionSceneData::GameData& Game() {
        if (!GameData) GameData.emplace();
        return *GameData;
    }
    /// Back to the launch state, for tests.
    static void Reset() {
        GameData.reset();
        GameIndex = 0;
        SelectionScenePreference::CategoryData.reset();
    }
};

}  // namespace VexoBase::MainApp
