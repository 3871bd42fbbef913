/*
 * Runs two forms of the more-apps scene: one fits a play button into the space beside a panel, the
 * other gives shuffled icons to fixed buttons and makes its play button pulse. Layout and wiring
 * happen once, in Start and Awake, and only the pulse needs Update. Both forms leave through
 * GoHome.
 */
#include "VexoBase/MainApp/Modules/MoreApps/MoreAppsScreenHandler.h"

#include <fmt/format.h>

#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/UIImage.h"
#include "KidsAppPlugin/Log.h"
#include "KidsAppPlugin/Modules/MoreApps/MoreAppTiles.h"
#include "KidsAppPlugin/PluginManager.h"
#include "Library/CustomExtensions.h"

namespace {

using KidsAppPlugin::Modules::AudioHandler::CommonSound;
using KidsAppPlugin::Modules::MoreApps::MoreAppTiles;

void Click() {
    if (auto* facade = PluginManager::Instance()) facade->PlaySound(CommonSound::ButtonClick);
}

void GoHome() {
    if (auto* facade = PluginManager::Instance()) facade->SwitchScene(GameScenes::HomeScene, nullptr);
}

}  // namespace

namespace VexoBase::MainApp::Modules::MoreApps::Scripts {

void MoreAppsScreenHandler::Start() {
    if (!canvas || !moreAppsPanel || !playButton) return;
    const glm::vec2 screen = canvas->size();
    const float panelX = moreAppsPanel->anchoredPosition.x;
    const float panelWidth = moreAppsPanel->size().x;
    ::Log::Print(fmt::format("screen width: {}, position: {}, width: {}", screen.x, panelX, panelWidth));
    const float room = screen.x - panelX - panelWidth;
    // The side is limited by height in a wide room and by width in a narrow one. On a 2000 by 1000
    // canvas, a room of 1200 gives 500, and a room of 800 gives about 533.
    const float side = room > screen.y ? screen.y * kShareOfHeight : room * kShareOfRoom;
    playButton->sizeDelta = {side, side};
    // With a centred anchor this is the middle of the room at the right edge: for width 2000 and
    // room 800, x is 600, which is 400 short of the edge at 1000.
    playButton->anchoredPosition = {(screen.x - room) * 0.5f, 0};
}

void MoreAppsScreenHandler::GoToHomeScreen() {
    Click();
    GoHome();
}

void MoreAppsScreenHandler::Describe(Engine::Type<MoreAppsScreenHandler>& type) {
    type.Field("canvas", &MoreAppsScreenHandler::canvas)
        .Field("moreAppsPanel", &MoreAppsScreenHandler::moreAppsPanel)
        .Field("playButton", &MoreAppsScreenHandler::playButton)
        .Operation("GoToHomeScreen", &MoreAppsScreenHandler::GoToHomeScreen);
}

}  // namespace VexoBase::MainApp::Modules::MoreApps::Scripts

float MoreAppSceneHandler::PingPong(float t, float length) {
    // Avoids a division by a zero span.
    if (length <= 0) return 0;
    const float span = 2 * length;
    // Using floor keeps the remainder from 0 up to the span for negative `t` too. With length
    // 0.04, `t` 0.05 gives r 0.05 and a result of 0.03.
    const float r = t - std::floor(t / span) * span;
    return length - std::abs(r - length);
}

void MoreAppSceneHandler::Awake() {
    // Shuffled before pairing by index, so with more links than buttons the choice of apps changes
    // as well as their order. An icon and its link share one record and stay together.
    CustomExtensions::Shuffle(moreAppSpriteLinks);
    for (std::size_t i = 0; i < moreAppButtons.size() && i < moreAppSpriteLinks.size(); ++i) {
        Engine::Button* button = moreAppButtons[i].get();
        if (!button) continue;
        if (auto* image = button->object().GetComponent<Engine::UIImage>())
            image->sprite = moreAppSpriteLinks[i].sprite;
        // Copied into the listener, which then does not depend on the list.
        const std::string link = moreAppSpriteLinks[i].link;
        button->onClick.AddListener(
            [link] {
                MoreAppTiles::Open(link);
                Click();
            },
            lifetime());
    }
    if (playButton) playButton->onClick.AddListener([] { GoHome(); }, lifetime());
}

void MoreAppSceneHandler::Update() {
    if (!playButton) return;
    // The scale runs between 1 and 1.04; at speed 0.2 one full pulse takes 0.08 / 0.2 = 0.4
    // seconds.
    const float s = 1 + PingPong(Engine::Runtime::Current().time() * playBtnSpeed, kPulse);
    playButton->object().transform().SetLocalScale({s, s, 1});
}

void MoreAppSceneHandler::Describe(Engine::Type<MoreAppSceneHandler>& type) {
    type.Field("moreAppSpriteLinks", &MoreAppSceneHandler::moreAppSpriteLinks)
        .Field("moreAppButtons", &MoreAppSceneHandler::moreAppButtons)
        .Field("playButton", &MoreAppSceneHandler::playButton)
        .Field("playBtnSpeed", &MoreAppSceneHandler::playBtnSpeed);
}
