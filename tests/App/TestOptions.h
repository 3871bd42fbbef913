#pragma once

#include "App/Application.h"
#include "Engine/Platform/TempFolder.h"

/// The options of an app on the baked content that keeps its data in `data`.
inline App::Options TestOptions(const Engine::Testing::TempFolder& data, bool headless = true) {
    App::Options options;
    options.contentDir = SUPERMARKET_CONTENT_DIR;
    options.dataDir = (data / "data").string();
    options.seed = 1;
    options.headless = headless;
    return options;
}
