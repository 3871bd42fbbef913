#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/Sprite.h"

namespace SuperMarket {

using SpriteList = std::vector<std::shared_ptr<Engine::Sprite>>;

/// The run-time store of the supermarket games: the chosen theme, its five picture pools and the shopping list of
/// the visit. It lives for the run of the app and is emptied only by a theme load; games copy from the pools when
/// they start and append their picks to the list for the games after them.
struct GameDataManager {
    static inline std::string theme;
    static inline SpriteList allItemSprites;
    static inline SpriteList shadowAllItemSprites;
    static inline SpriteList allInnerItemSprites;
    static inline SpriteList allOuterItemSprites;
    static inline SpriteList allDownItemSprites;
    /// The shopping list: pictures, "s" + each picture's name, silhouettes. Parallel only as far as the
    /// appenders keep them so.
    static inline SpriteList listItemSprites;
    static inline std::vector<std::string> listItemStrings;
    static inline SpriteList shadowListItemSprites;

    /// Which theme load is current: a newer choice raises it, and an older load still running then stops.
    static inline int loadGeneration = 0;
    /// Whether the current load is still running.
    static inline bool loading = false;

    /// Replaces every list with a new empty one.
    static void Clear();
};

/// The shopping-list string of a picture: "s" followed by its name.
std::string ListString(const Engine::Sprite& sprite);

}  // namespace SuperMarket
