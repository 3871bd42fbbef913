/*
 * Switches a full-screen panel on and off to block touches.
 */
#include "KidsAppPlugin/TouchBlockHandler.h"

#include "KidsAppPlugin/PluginManager.h"

namespace KidsAppPlugin {

void TouchBlockHandler::Start() {
    if (auto* facade = PluginManager::Instance()) facade->BindHandlers();
    // Hidden whatever state the scene gave it; a block requested before Start is undone here.
    if (touchBlockPanel) touchBlockPanel->SetActive(false);
}

void TouchBlockHandler::BlockTouch(bool value) {
    if (touchBlockPanel) touchBlockPanel->SetActive(value);
}

bool TouchBlockHandler::IsTouchEnabled() const { return touchBlockPanel && touchBlockPanel->activeSelf(); }

}  // namespace KidsAppPlugin
