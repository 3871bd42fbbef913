#pragma once

#include <string>

namespace SuperMarket {

/// Starts the load of a theme into the store. A newer load replaces one still running: the older one stops at its
/// next answer and writes nothing more.
class SpriteDataHandler {
public:
    std::string gameName;

    /// Empties the store, sets its theme and loads the five pools one after another; returns at the first wait.
    void OnGameSelect();
};

}  // namespace SuperMarket
