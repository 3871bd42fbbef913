/*
 * Empties the shared picture pools and the shopping list, leaving the theme and load state alone,
 * and builds list strings.
 */
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

void GameDataManager::Clear() {
    allItemSprites = {};
    shadowAllItemSprites = {};
    allInnerItemSprites = {};
    allOuterItemSprites = {};
    allDownItemSprites = {};
    listItemSprites = {};
    listItemStrings = {};
    shadowListItemSprites = {};
}

std::string ListString(const Engine::Sprite& sprite) { return "s" + sprite.name(); }

}  // namespace SuperMarket
