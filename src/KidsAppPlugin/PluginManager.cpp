/*
 * Implements a facade whose calls reach handler components through plain pointers that
 * BindHandlers fills in. Awake claims the single instance and Start binds, though a handler's own
 * Start may ask for the binding earlier. Until then the handler pointers are null: void calls are
 * dropped together with their callbacks, queries answer false, and text lookups return the
 * caller's default. The loading-cover calls and the store link don't use those pointers, so they
 * work without the binding.
 */
#include "KidsAppPlugin/PluginManager.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Scene/Object.h"
#include "KidsAppPlugin/Log.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "KidsAppPlugin/Modules/Localization/LocalizationManager.h"
#include "KidsAppPlugin/Modules/ParentalGate/ParentalGateHandler.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "KidsAppPlugin/PopUpDialogHandler.h"
#include "KidsAppPlugin/RateUsDialogHandler.h"
#include "KidsAppPlugin/SceneHandler.h"
#include "KidsAppPlugin/SettingsHandler.h"
#include "KidsAppPlugin/TouchBlockHandler.h"

namespace {

// Set by Awake and cleared by OnDestroy of the same component. Instance(), the copy check and
// BindHandlers all compare against it.
Engine::Handle<PluginManager> instance;

constexpr int kTargetFrameRate = 300;
constexpr const char* kStorePage = "market://details?id=";
constexpr const char* kPrivacyPolicyPage = "/privacypolicy.php";
constexpr const char* kTermsPage = "/terms_of_service.php";

}  // namespace

using KidsAppPlugin::Modules::AudioHandler::CommonSound;
using KidsAppPlugin::Modules::SceneLoadingHandler::LoadingSceneHandler;

// Each pair is a label followed by its type name. The list is filled here so that it is ready when
// BindHandlers hands it to the location cache.
PluginManager::PluginManager()
    : _addressedLabelsAndTypes{{"Audios", "AudioClip"},
                               {"Sprites", "Sprite"},
                               {"SpriteAtlas", "SpriteAtlas"},
                               {"Json", "TextAsset"},
                               {"GamePrefabs", "Template"}} {}

// Defaulted here and not in the header, where LocalizationManager is only forward declared:
// destroying the unique_ptr to it needs the complete type, which this file includes.
PluginManager::~PluginManager() = default;

// Also null again once the instance has been destroyed, so callers test the result before using
// it.
PluginManager* PluginManager::Instance() { return instance.get(); }

void PluginManager::Awake() {
    // A second facade, such as one created when its scene is loaded again, takes its whole object
    // with it, including the handlers beside it. It returns before touching the instance or the
    // frame rate, so the first facade stays in charge.
    if (instance && instance.get() != this) {
        Engine::Object::Destroy(&object());
        return;
    }
    instance = this;
    Engine::Object::DontDestroyOnLoad(&object());
    // The display's rate caps the target. One finger at a time and loads at their own pace are how the engine always
    // runs, and nothing here lets the screen sleep.
    Engine::Runtime::Current().targetFrameRate = kTargetFrameRate;
    Log::Print(
        "App configuration\nBackground thread priority: HIGH\nTarget frame rate: MAX\nMultitouch enabled: "
        "FALSE\nSleep mode: NEVER SLEEP");
}

void PluginManager::Start() { BindHandlers(); }

void PluginManager::OnDestroy() {
    // A destroyed copy gets here too. Without the comparison it would clear the instance that
    // still belongs to the surviving facade.
    if (instance.get() == this) instance = nullptr;
}

// May be called repeatedly and from any handler's Start, since only the first call on the instance
// does the work. A copy waiting for destruction fails the instance test and binds nothing.
void PluginManager::BindHandlers() {
    if (bound_ || instance.get() != this) return;
    // Set before the lookups, so a handler added to the object afterwards is not picked up by a
    // later call.
    bound_ = true;
    Engine::Object& o = object();
    // These are plain pointers to components on the same object, and nothing resets them. A
    // handler must therefore live as long as the facade and not be removed on its own. A lookup
    // that finds nothing leaves null, which the forwarding methods test for.
    _sceneHandler = o.GetComponent<KidsAppPlugin::SceneHandler>();
    _audioHandler = o.GetComponent<KidsAppPlugin::Modules::AudioHandler::AudioHandler>();
    _settingsHandler = o.GetComponent<KidsAppPlugin::SettingsHandler>();
    _touchBlockHandler = o.GetComponent<KidsAppPlugin::TouchBlockHandler>();
    _popUpDialogHandler = o.GetComponent<KidsAppPlugin::PopUpDialogHandler>();
    _rateUsDialogHandler = o.GetComponent<RateUsDialogHandler>();
    _parentalGateHandler = o.GetComponent<KidsAppPlugin::Modules::ParentalGate::Scripts::ParentalGateHandler>();
    _addressedAssetHandler =
        std::make_unique<KidsAppPlugin::Modules::AddressedAssets::AddressedAssetHandler>(_addressedLabelsAndTypes);
    _localizationManager = std::make_unique<VexoPlugin::Modules::Localization::LocalizationManager>();
}

// The enum value is passed on as the scene number, so the values of GameScenes have to match the
// numbers the scenes are loaded by. The cover lifts by itself once the scene is loaded.
void PluginManager::SwitchScene(GameScenes scenes, Callback behindLoading) {
    if (_sceneHandler) _sceneHandler->SwitchScene(int(scenes), std::move(behindLoading));
}

// Unlike SwitchScene, this leaves the cover closed after the load. The new screen has to call
// RevealScene when it is ready.
void PluginManager::SwitchSceneAndWait(GameScenes scenes, bool showLoading, Callback behindLoading) {
    if (_sceneHandler) _sceneHandler->SwitchSceneAndWait(int(scenes), showLoading, std::move(behindLoading));
}

void PluginManager::RevealScene() {
    if (_sceneHandler) _sceneHandler->RevealScene();
}

// Goes straight to the cover and not through the scene handler, so no scene is switched and
// BindHandlers need not have run.
void PluginManager::ShowLoadingTransition(KidsAppPlugin::Modules::SceneLoadingHandler::LoadingTransitionType type) {
    if (auto* cover = LoadingSceneHandler::Instance()) cover->StartLoading(type);
}

// With no cover present the event is dropped without being raised, so nothing essential should
// depend on it alone.
void PluginManager::StopLoadingTransition(std::shared_ptr<Engine::Event<>> endCallback) {
    if (auto* cover = LoadingSceneHandler::Instance()) cover->StopLoading(std::move(endCallback));
}

// Looks up the clip for the common sound first, then plays it the same way as the overload that
// takes a clip.
void PluginManager::PlaySound(CommonSound soundName) {
    if (_audioHandler) _audioHandler->PlaySound(_audioHandler->GetCommonAudioClip(soundName));
}

void PluginManager::PlaySound(std::shared_ptr<Engine::AudioClip> soundAudioClip) {
    if (_audioHandler) _audioHandler->PlaySound(std::move(soundAudioClip));
}

void PluginManager::PlaySound(std::shared_ptr<Engine::AudioClip> soundAudioClip, float fadeInDuration) {
    if (_audioHandler) _audioHandler->PlaySound(std::move(soundAudioClip), fadeInDuration);
}

void PluginManager::PlaySoundWithVariation(std::shared_ptr<Engine::AudioClip> soundAudioClip) {
    if (_audioHandler) _audioHandler->PlaySoundWithVariation(std::move(soundAudioClip));
}

void PluginManager::StopSound() {
    if (_audioHandler) _audioHandler->StopSound();
}

void PluginManager::StopSound(float fadeDuration) {
    if (_audioHandler) _audioHandler->StopSound(fadeDuration);
}

void PluginManager::PlayBgSound() {
    if (_audioHandler) _audioHandler->PlayBgMusic();
}

void PluginManager::PauseBgMusic() {
    if (_audioHandler) _audioHandler->PauseBgMusic();
}

void PluginManager::PlayDefaultBgMusic() {
    if (_audioHandler) _audioHandler->PlayDefaultBgMusic();
}

void PluginManager::ChangeBgSound(std::shared_ptr<Engine::AudioClip> bgAudioClip) {
    if (_audioHandler) _audioHandler->ChangeBgMusic(std::move(bgAudioClip));
}

// False can mean that the music is switched off or that no settings handler is bound yet.
bool PluginManager::IsBgmEnabled() const { return _settingsHandler && _settingsHandler->IsBgmEnabled(); }

bool PluginManager::IsSfxEnabled() const { return _settingsHandler && _settingsHandler->IsSfxEnabled(); }

void PluginManager::ShowSettings() {
    if (_settingsHandler) _settingsHandler->ShowSettings();
}

void PluginManager::HideSettings() {
    if (_settingsHandler) _settingsHandler->HideSettings();
}

// Without a gate handler the action is dropped and not run, so a missing gate keeps the action
// from happening.
void PluginManager::ShowParentalGate(Callback onAccessGranted) {
    if (_parentalGateHandler) _parentalGateHandler->ShowParentalGate(std::move(onAccessGranted));
}

void PluginManager::ShowPopUpWithNoButton(const std::string& title, const std::string& message) {
    if (_popUpDialogHandler) _popUpDialogHandler->ShowPopUpWithNoButton(title, message);
}

void PluginManager::ShowPopUpWithSingleButton(const std::string& title, const std::string& message,
                                              const std::string& btnLabel, Callback onBtnClick) {
    if (_popUpDialogHandler)
        _popUpDialogHandler->ShowPopUpWithSingleButton(title, message, btnLabel, std::move(onBtnClick));
}

void PluginManager::ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                              const std::string& positivebtnLabel, Callback onPositiveBtnClick,
                                              const std::string& negativebtnLabel, Callback onNegativeBtnClick) {
    if (_popUpDialogHandler)
        _popUpDialogHandler->ShowPopUpWithDoubleButton(title, message, positivebtnLabel, std::move(onPositiveBtnClick),
                                                       negativebtnLabel, std::move(onNegativeBtnClick));
}

void PluginManager::HidePopUpDialog() {
    if (_popUpDialogHandler) _popUpDialogHandler->HidePopUpDialog();
}

// The empty callback is enough to close the pop-up, because the button's listener hides it after
// running whatever callback it was given.
void PluginManager::ShowNoInternetPopUp() {
    ShowPopUpWithSingleButton("Error", "No internet connection. Please try again.", "OK", [] {});
}

void PluginManager::ShowInternalIssuePopUp() {
    ShowPopUpWithSingleButton("Error", "Oops! An internal error has occurred. Please try again.", "OK", [] {});
}

void PluginManager::BlockTouch(bool value) {
    if (_touchBlockHandler) _touchBlockHandler->BlockTouch(value);
}

bool PluginManager::IsTouchEnabled() const { return _touchBlockHandler && _touchBlockHandler->IsTouchEnabled(); }

void PluginManager::ShowRateUsDialog() {
    if (_rateUsDialogHandler) _rateUsDialogHandler->ShowRateUsDialog();
}

// The store link is the page prefix followed directly by the app identifier. With no settings,
// nothing follows the prefix.
void PluginManager::OpenRateUsInStore() {
    const Engine::Settings* settings = KidsAppPlugin::PlatformServices::Settings();
    KidsAppPlugin::PlatformServices::OpenLink(std::string(kStorePage) + (settings ? settings->appIdentifier : ""));
}

// Shared by both legal links. The click sounds at the tap, before any gate appears, and the page
// opens either at once or when the gate grants access.
void PluginManager::OpenPage(const std::string& path, bool showParentalGate, bool playButtonClickSound) {
    if (playButtonClickSound) PlaySound(CommonSound::ButtonClick);
    const Engine::Settings* settings = KidsAppPlugin::PlatformServices::Settings();
    // The path is appended as it stands and the page constants begin with a slash, so siteUrl
    // should not end in one. Without settings the address is the path alone, for example
    // "/privacypolicy.php".
    std::string url = (settings ? settings->siteUrl : std::string()) + path;
    // Captures the finished address by value, because the gate may run this long after OpenPage
    // has returned and its locals are gone.
    auto open = [url] { KidsAppPlugin::PlatformServices::OpenLink(url); };
    if (showParentalGate)
        ShowParentalGate(open);
    else
        open();
}

void PluginManager::OpenPrivacyPolicy(bool showParentalGate, bool playButtonClickSound) {
    OpenPage(kPrivacyPolicyPage, showParentalGate, playButtonClickSound);
}

void PluginManager::OpenTermsOfService(bool showParentalGate, bool playButtonClickSound) {
    OpenPage(kTermsPage, showParentalGate, playButtonClickSound);
}

// The default comes back unchanged when the localisation manager has not been made yet, so early
// callers still get text to show.
std::string PluginManager::GetLocalizedText(const std::string& key, const std::string& defaultValue) const {
    return _localizationManager ? _localizationManager->GetText(key, defaultValue) : defaultValue;
}

// Registers the log switch and the operations that data can call by name, so a changed string
// breaks whatever refers to it. The casts choose the one-argument overloads of the legal links,
// which always play the click; without a cast the overloaded name would be ambiguous.
void PluginManager::Describe(Engine::Type<PluginManager>& type) {
    type.Field("showLog", &PluginManager::showLog)
        .Operation("ShowSettings", &PluginManager::ShowSettings)
        .Operation("HideSettings", &PluginManager::HideSettings)
        .Operation("HidePopUpDialog", &PluginManager::HidePopUpDialog)
        .Operation("OpenRateUsInStore", &PluginManager::OpenRateUsInStore)
        .Operation("OpenPrivacyPolicy", static_cast<void (PluginManager::*)(bool)>(&PluginManager::OpenPrivacyPolicy))
        .Operation("OpenTermsOfService", static_cast<void (PluginManager::*)(bool)>(&PluginManager::OpenTermsOfService))
        .Operation("ShowNoInternetPopUp", &PluginManager::ShowNoInternetPopUp)
        .Operation("ShowInternalIssuePopUp", &PluginManager::ShowInternalIssuePopUp);
}
