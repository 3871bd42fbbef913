#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Scene/Object.h"

struct MoreApp;

namespace KidsAppPlugin::Modules::MoreApps {

/// What the more-apps lists share: making the tiles of the cached catalogue and opening a tile's link.
struct MoreAppTiles {
    enum class Layout {
        IconOnRoot,        // the tile's root carries the icon image and the button
        IconOnFirstChild,  // the root is a border shape; its first child carries the icon and the button
    };

    /// Whether a tile may open `link`: an http, https or market link.
    static bool IsOpenable(const std::string& link);
    /// Logs the link and hands it on; any other kind of link is logged and refused.
    static bool Open(const std::string& link);
    /// One tile of `tile` for each app of the catalogue, in order, under `content` (whose layout places them), each
    /// tap going to `onTap` while `owner` lives. Returns how many were made.
    static int Build(const Engine::Template& tile, Engine::Object& content, Layout layout, Engine::Component& owner,
                     std::function<void(const MoreApp&)> onTap,
                     std::function<void(Engine::Object& tileRoot)> dress = nullptr);
};

}  // namespace KidsAppPlugin::Modules::MoreApps
