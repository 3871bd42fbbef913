#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Type.h"

namespace VexoBase::MainApp {

/// The categories of a selection screen, as the older screens read them from JSON.
struct SelectionSceneData {
    struct CategoryData {
        std::string categoryName;           // catalogue name of a sub-selection screen or a sequence
        std::string categoryThumbnailName;  // carried, not used
        std::string categoryJsonName;
        static void Describe(Engine::Record<CategoryData>& r) {
            r.Field("categoryName", &CategoryData::categoryName)
                .Field("categoryThumbnailName", &CategoryData::categoryThumbnailName)
                .Field("categoryJsonName", &CategoryData::categoryJsonName);
        }
    };
    std::vector<CategoryData> categoryDataArray;
    static void Describe(Engine::Record<SelectionSceneData>& r) {
        r.Field("categoryDataArray", &SelectionSceneData::categoryDataArray);
    }
};

/// The games of a sub-selection screen, as the older screens read them from JSON.
struct SubSelectionSceneData {
    struct GameData {
        std::string gameName;
        std::string gameThumbnailName;  // carried, not used
        std::string gamePrefabName;     // catalogue name of the sequence
        std::string bgMusicName;        // carried, not used
        static void Describe(Engine::Record<GameData>& r) {
            r.Field("gameName", &GameData::gameName)
                .Field("gameThumbnailName", &GameData::gameThumbnailName)
                .Field("gamePrefabName", &GameData::gamePrefabName)
                .Field("bgMusicName", &GameData::bgMusicName);
        }
    };
    std::vector<GameData> gameDataArray;
    std::string thumbnailsSpriteAtlasName;  // carried, not used
    static void Describe(Engine::Record<SubSelectionSceneData>& r) {
        r.Field("gameDataArray", &SubSelectionSceneData::gameDataArray)
            .Field("thumbnailsSpriteAtlasName", &SubSelectionSceneData::thumbnailsSpriteAtlasName);
    }
};

using CategoryData = SelectionSceneData::CategoryData;
using GameData = SubSelectionSceneData::GameData;

}  // namespace VexoBase::MainApp
