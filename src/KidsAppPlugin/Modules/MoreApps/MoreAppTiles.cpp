/*
 * Fills a container with one tile per app from MoreAppsHandler's list and opens store links after
 * checking their scheme. Build connects each tile's button to the caller's callback but does not
 * open anything itself; Open is there for that callback to use.
 */
#include "KidsAppPlugin/Modules/MoreApps/MoreAppTiles.h"

#include "Engine/Scene/Loader.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIImage.h"
#include "KidsAppPlugin/Log.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppsHandler.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace KidsAppPlugin::Modules::MoreApps {

bool MoreAppTiles::IsOpenable(const std::string& link) {
    return link.starts_with("http://") || link.starts_with("https://") || link.starts_with("market://");
}

bool MoreAppTiles::Open(const std::string& link) {
    ::Log::Print(link);
    if (!IsOpenable(link)) {
        ::Log::PrintError("Refused to open a more-apps link that is not http, https or market: " + link);
        return false;
    }
    return PlatformServices::OpenLink(link);
}

int MoreAppTiles::Build(const Engine::Template& tile, Engine::Object& content, Layout layout, Engine::Component& owner,
                        std::function<void(const MoreApp&)> onTap,
                        std::function<void(Engine::Object& tileRoot)> dress) {
    MoreAppsHandler* catalogue = MoreAppsHandler::Instance();
    if (!catalogue || !tile.data) return 0;
    int made = 0;
    for (const MoreApp& app : catalogue->GetMoreApps()) {
        Engine::Object* root = Engine::Loader::Instantiate(*tile.data, &content, Engine::Loader::DefaultEnvironment());
        if (!root) continue;
        // Counted before the holder is looked up, so a tile without a child to carry the icon
        // still counts and still gets dressed.
        ++made;
        Engine::Object* holder = root;
        if (layout == Layout::IconOnFirstChild) holder = root->children().empty() ? nullptr : root->children()[0].get();
        if (dress) dress(*root);
        if (!holder) continue;
        if (auto* image = holder->GetComponent<Engine::UIImage>())
            image->sprite = MoreAppsHandler::LoadSprite(app.spriteName);
        if (auto* button = holder->GetComponent<Engine::Button>()) {
            // Drops listeners that came with the template, so that a tap leads to onTap alone.
            button->onClick.RemoveAllListeners();
            // The app is captured by value because BuildList clears the handler's list, which
            // would leave a reference dangling.
            button->onClick.AddListener([onTap, app] { onTap(app); }, owner.lifetime());
        }
    }
    return made;
}

}  // namespace KidsAppPlugin::Modules::MoreApps
