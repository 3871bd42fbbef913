#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "KidsAppPlugin/GameScenes.h"
#include "KidsAppPlugin/Modules/AddressedAssets/AddressedAssetHandler.h"
#include "KidsAppPlugin/Modules/AudioHandler/CommonSound.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingTransitionType.h"

namespace Engine {
class AudioClip;
}
namespace KidsAppPlugin {
class SceneHandler;
class SettingsHandler;
class TouchBlockHandler;
class PopUpDialogHandler;
namespace Modules::AudioHandler {
class AudioHandler;
}
namespace Modules::ParentalGate::Scripts {
class ParentalGateHandler;
}
}  // namespace KidsAppPlugin
namespace VexoPlugin::Modules::Localization {
class LocalizationManager;
}
class RateUsDialogHandler;

/// The framework's facade, on the one root of scene 0 that survives every scene load. Screens and games reach the
/// framework through `Instance()`; its operations forward to the seven handler components beside it, and one whose
/// handler is absent does nothing.
///
/// Creation makes it the single instance (a later copy destroys its own object); first activation binds the
/// handlers and makes the location cache and the localisation manager, before any handler's own first activation
/// (it is the first component of its object, and the handlers ask for the binding should they come first).
class PluginManager : public Engine::Component {
public:
    using Callback = std::function<void()>;

    PluginManager();
    ~PluginManager() override;

    /// The catalogue labels of the facade's location cache, with their types, in scan order.
    std::vector<std::pair<std::string, std::string>> _addressedLabelsAndTypes;
    bool showLog = true;

    /// The facade, or null before the first one is created.
    static PluginManager* Instance();

    void SwitchScene(GameScenes scenes, Callback behindLoading);
    void SwitchSceneAndWait(GameScenes scenes, bool showLoading, Callback behindLoading);
    void RevealScene();
    void ShowLoadingTransition(KidsAppPlugin::Modules::SceneLoadingHandler::LoadingTransitionType type);
    void StopLoadingTransition(std::shared_ptr<Engine::Event<>> endCallback);

    void PlaySound(KidsAppPlugin::Modules::AudioHandler::CommonSound soundName);
    void PlaySound(std::shared_ptr<Engine::AudioClip> soundAudioClip);
    void PlaySound(std::shared_ptr<Engine::AudioClip> soundAudioClip, float fadeInDuration);
    void PlaySoundWithVariation(std::shared_ptr<Engine::AudioClip> soundAudioClip);
    void StopSound();
    void StopSound(float fadeDuration);
    void PlayBgSound();
    void PauseBgMusic();
    void PlayDefaultBgMusic();
    void ChangeBgSound(std::shared_ptr<Engine::AudioClip> bgAudioClip);
    bool IsBgmEnabled() const;
    bool IsSfxEnabled() const;

    void ShowSettings();
    void HideSettings();
    void ShowParentalGate(Callback onAccessGranted);

    void ShowPopUpWithNoButton(const std::string& title, const std::string& message);
    void ShowPopUpWithSingleButton(const std::string& title, const std::string& message, const std::string& btnLabel,
                                   Callback onBtnClick);
    void ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                   const std::string& positivebtnLabel, Callback onPositiveBtnClick,
                                   const std::string& negativebtnLabel, Callback onNegativeBtnClick);
    void HidePopUpDialog();
    void ShowNoInternetPopUp();
    void ShowInternalIssuePopUp();

    void BlockTouch(bool value);
    /// True while touches are blocked.
    bool IsTouchEnabled() const;

    void ShowRateUsDialog();
    void OpenRateUsInStore();
    void OpenPrivacyPolicy(bool showParentalGate, bool playButtonClickSound);
    void OpenTermsOfService(bool showParentalGate, bool playButtonClickSound);
    /// The legal links as a button binds them in data: with the click, behind the gate when asked.
    void OpenPrivacyPolicy(bool showParentalGate) { OpenPrivacyPolicy(showParentalGate, true); }
    void OpenTermsOfService(bool showParentalGate) { OpenTermsOfService(showParentalGate, true); }

    std::string GetLocalizedText(const std::string& key, const std::string& defaultValue) const;

    template <class T>
    KidsAppPlugin::Modules::AddressedAssets::AddressedAssetHandler::LoadHandle LoadAsset(const std::string& assetName) {
        return _addressedAssetHandler ? _addressedAssetHandler->Load<T>(assetName) : nullptr;
    }
    template <class T>
    KidsAppPlugin::Modules::AddressedAssets::AddressedAssetHandler::LoadHandle LoadAssets(
        const std::vector<std::string>& assetNames) {
        return _addressedAssetHandler ? _addressedAssetHandler->Load<T>(assetNames) : nullptr;
    }

    /// Binds the handlers and makes the location cache and the localisation manager, once.
    void BindHandlers();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::Type<PluginManager>& type);

private:
    void OpenPage(const std::string& path, bool showParentalGate, bool playButtonClickSound);

    bool bound_ = false;
    KidsAppPlugin::Modules::AudioHandler::AudioHandler* _audioHandler = nullptr;
    KidsAppPlugin::SceneHandler* _sceneHandler = nullptr;
    KidsAppPlugin::SettingsHandler* _settingsHandler = nullptr;
    KidsAppPlugin::TouchBlockHandler* _touchBlockHandler = nullptr;
    KidsAppPlugin::PopUpDialogHandler* _popUpDialogHandler = nullptr;
    RateUsDialogHandler* _rateUsDialogHandler = nullptr;
    KidsAppPlugin::Modules::ParentalGate::Scripts::ParentalGateHandler* _parentalGateHandler = nullptr;
    std::unique_ptr<KidsAppPlugin::Modules::AddressedAssets::AddressedAssetHandler> _addressedAssetHandler;
    std::unique_ptr<VexoPlugin::Modules::Localization::LocalizationManager> _localizationManager;
};
