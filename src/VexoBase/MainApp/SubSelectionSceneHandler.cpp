/*
 * Builds the screen of the category kept in SelectionScenePreference and turns a click on a game
 * button into a launch. Start runs Load, which waits for AssetAddressHelper, loads the template by
 * name and starts ShowScreen; that creates the objects, waits a frame, reveals the scene and calls
 * BindButtons. If the template cannot be loaded or created, control goes to OnBackButtonClicked
 * instead. A click leaves the game and its index in SubSelectionScenePreference, while _gameIndex
 * is a running count shared by binding and click handling.
 */
#include "VexoBase/MainApp/SubSelectionSceneHandler.h"

#include <charconv>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "KidsAppPlugin/Modules/Ads/AdsHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "QRV/AssetAddressHelper/AssetAddressHelper.h"
#include "VexoBase/MainApp/ScenePreferences.h"

namespace VexoBase::MainApp {

using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;
using KidsAppPlugin::Modules::AudioHandler::CommonSound;
using ::MainApp::Scripts::SubSelectionScene::SubSelectionButton;
using QRV::AssetAddressHelper::AssetAddressHelper;

namespace {

// Cuts blanks from both ends and keeps inner ones: in "  a b " the first and last kept places are
// 2 and 4, giving "a b". A string of blanks gives an empty one.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

void ShowBanner(bool shown) {
    if (auto* ads = KidsAppPlugin::Scripts::AdsHandler::Instance()) {
        if (shown)
            ads->ShowBannerAd();
        else
            ads->HideBannerAd();
    }
}

}  // namespace

// "Foo ~ 3 ~x" gives "Foo" and 3, since anything from a second "~" on is ignored. "Foo" alone
// succeeds with hasIndex false, the name untrimmed and `index` untouched, so the caller must
// supply a number. "Foo~3a", "Foo~" and a number too large for int return false, though gameName
// has already been written by then.
bool SubSelectionSceneHandler::ParseButtonName(const std::string& name, std::string& gameName, int& index,
                                               bool& hasIndex) {
    size_t tilde = name.find('~');
    hasIndex = tilde != std::string::npos;
    if (!hasIndex) {
        gameName = name;
        return true;
    }
    gameName = Trim(name.substr(0, tilde));
    size_t next = name.find('~', tilde + 1);
    std::string digits = Trim(name.substr(tilde + 1, next == std::string::npos ? std::string::npos : next - tilde - 1));
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first character that does not fit, so the end must be compared too;
    // otherwise "3a" would pass as 3.
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
}

void SubSelectionSceneHandler::Start() { StartRoutine(Load()); }

Engine::Routine SubSelectionSceneHandler::Load() {
    AssetAddressHelper::Instance();
    // The category's name is looked up only after this wait, because the load below needs the
    // helper to be ready.
    Engine::Until scanned(AssetAddressHelper::WaitForInit().Done());
    co_await scanned;
    std::string name = SelectionScenePreference::Category().categoryName;
    // The callback and this routine share this box, so a load that finishes after the routine is
    // gone still has somewhere valid to write.
    auto screen = std::make_shared<std::shared_ptr<Engine::Template>>();
    auto wait = name.empty()
                    ? nullptr
                    : AssetAddressHelper::Instance().LoadAsset<Engine::Template>(
                          name, [screen](std::shared_ptr<Engine::Template> t) { *screen = std::move(t); }, false);
    if (wait) {
        Engine::Until loadedAll(wait->Done());
        co_await loadedAll;
    }
    // An empty category name, a failed load and a template without data all end here, because the
    // box is still null or its data is.
    if (!*screen || !(*screen)->data) {
        Engine::Log::Warning("The category \"{}\" cannot be shown; going back", name);
        OnBackButtonClicked();
        co_return;
    }
    StartRoutine(ShowScreen(*screen));
    ShowBanner(showBannerAd);
}

// The template is taken by value, so the routine holds its own share of it across the frame's
// wait.
Engine::Routine SubSelectionSceneHandler::ShowScreen(std::shared_ptr<Engine::Template> screen) {
    Engine::Object* made = nullptr;
    try {
        made = Engine::Loader::Instantiate(*screen->data, nullptr, Engine::Loader::DefaultEnvironment());
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
        OnBackButtonClicked();
        co_return;
    }
    // The object may be destroyed during the frame's wait, so it is held by handle and tested
    // again before use.
    Engine::Handle<Engine::Object> created(made);
    co_await Engine::NextFrame();
    if (!created) co_return;
    if (auto* canvas = created->GetComponentInChildren<Engine::Canvas>(true)) {
        canvas->worldCamera = Engine::Camera::main();
        canvas->SetEnabled(true);
    }
    // The scene is revealed after the canvas has its camera and is enabled, so the screen is set
    // up before it can be seen.
    if (PluginManager* facade = PluginManager::Instance()) facade->RevealScene();
    BindButtons();
}

void SubSelectionSceneHandler::BindButtons() {
    buttonDataList.clear();
    for (auto& root : Engine::Runtime::Current().scenes().active().roots())
        for (auto* button : root->GetComponentsInChildren<SubSelectionButton>(true))
            buttonDataList.emplace_back(button);
    Engine::Handle<SubSelectionSceneHandler> self(this);
    for (auto& entry : buttonDataList) {
        std::string game;
        int index = 0;
        bool hasIndex = false;
        if (!ParseButtonName(entry->object().name(), game, index, hasIndex)) {
            Engine::Log::Warning("The sub-selection button \"{}\" has no whole-number index; it is left out",
                                 entry->object().name());
            continue;
        }
        // The count goes up only for names without "~": "A", "B~7", "C" get 0, 7 and 1, leaving
        // _gameIndex at 2. It is taken before the button reference is tested, so an entry without
        // a button still uses up a number.
        if (!hasIndex) index = _gameIndex++;
        if (!entry->buttonReference) continue;
        entry->buttonReference->onClick.AddListener(
            [self, game, index] {
                if (!self) return;
                // The index is written after this call because the handler stores the running
                // count itself. In the case of "A", "B~7", "C", a first click on "C" makes the
                // handler store 2, and the next line puts back the button's own 1.
                self->HandleSubCategoryButtonClicked(game);
                SubSelectionScenePreference::GameIndex = index;
            },
            lifetime());
    }
}

void SubSelectionSceneHandler::HandleSubCategoryButtonClicked(std::string gamePrefabName) {
    AnalyticsHandler::LogEvent("sub_category_selected",
                               {{"sub_category_name", AnalyticsHandler::RemovePrefabAndCloneText(gamePrefabName)}});
    PluginManager* facade = PluginManager::Instance();
    if (facade) facade->PlaySound(CommonSound::ButtonClick);
    // This value stands when the operation is called directly; a button bound by BindButtons
    // overwrites it with its own index.
    SubSelectionScenePreference::GameIndex = _gameIndex;
    ++_gameIndex;
    SubSelectionScenePreference::GameData = GameData{"", "", gamePrefabName, ""};
    if (facade) facade->SwitchSceneAndWait(GameScenes::GameScene, true, nullptr);
}

void SubSelectionSceneHandler::OnBackButtonClicked() {
    AnalyticsHandler::LogEvent("back_button", {{"from_screen", std::string("sub_selection_screen")}});
    if (PluginManager* facade = PluginManager::Instance()) {
        facade->PlaySound(CommonSound::ButtonClick);
        // The ad is shown from the switch's callback, so when there is no facade there is neither
        // a switch nor an ad.
        facade->SwitchSceneAndWait(GameScenes::SelectionScene, true, [] {
            if (auto* ads = KidsAppPlugin::Scripts::AdsHandler::Instance()) ads->ShowInterstitialAd();
        });
    }
}

void SubSelectionSceneHandler::Describe(Engine::Type<SubSelectionSceneHandler>& type) {
    type.Field("showBannerAd", &SubSelectionSceneHandler::showBannerAd)
        .Operation("OnBackButtonClicked", &SubSelectionSceneHandler::OnBackButtonClicked)
        .Operation("HandleSubCategoryButtonClicked", &SubSelectionSceneHandler::HandleSubCategoryButtonClicked);
}

}  // namespace VexoBase::MainApp
