#pragma once

#include <memory>

#include "Engine/Graphics/Sprite.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// A list of pictures made with the content: an atlas, whose pictures are the list and whose name is the list's.
using AllItemList = Engine::SpriteAtlas;

/// The pictures of a list; none when it is missing.
inline const SpriteList& AllObjectList(const std::shared_ptr<AllItemList>& list) {
    static const SpriteList none;
    return list ? list->sprites : none;
}

}  // namespace SuperMarket
