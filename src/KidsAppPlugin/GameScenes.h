#pragma once

/// The app's scenes by number; the splash is scene 0 and is never loaded by code.
enum class GameScenes { HomeScene = 1, SelectionScene = 2, SubSelectionScene = 3, GameScene = 4, MoreAppsScene = 6 };
