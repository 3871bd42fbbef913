#pragma once

#include <map>
#include <vector>

#include "Engine/Platform/Settings.h"
#include "Engine/Services/AdService.h"
#include "Engine/Services/AnswerQueue.h"

namespace Engine {

class Preferences;

/// The ad service of a build without an ad network. With AdsMode::Off consent allows no requests and every
/// load answers "not allowed". With AdsMode::Sample it asks for consent with a form and serves sample ads
/// of our own. It draws nothing: the app shows CurrentPanel() and the visible banners, each plainly marked
/// as a sample, and calls ClosePanel when the child closes one.
class LocalAdService : public AdService {
public:
    static constexpr const char* kNotAllowed = "not allowed";
    /// Where the sample consent is kept between runs.
    static constexpr const char* kConsentKey = "SampleAdsConsent";
    static constexpr glm::ivec2 kBannerPixels{320, 50};
    static constexpr glm::ivec2 kMediumRectanglePixels{300, 250};
    static constexpr glm::ivec2 kLeaderBoardPixels{728, 90};

    enum class Panel { None, ConsentForm, PrivacyOptionsForm, Interstitial, Rewarded };
    struct Banner {
        AdId id = 0;
        AdPosition position = AdPosition::Bottom;
        glm::ivec2 pixels{};
    };

    /// `preferences` (may be null) keeps the sample consent; it must outlive the service.
    LocalAdService(AdsMode mode, Preferences* preferences);

    void UpdateConsentInfo(bool tagForUnderAgeOfConsent, AdCompletion done) override;
    void LoadAndShowConsentFormIfRequired(AdCompletion done) override;
    bool CanRequestAds() const override;
    ConsentStatus GetConsentStatus() const override { return consent_; }
    PrivacyOptionsStatus GetPrivacyOptionsStatus() const override;
    void ShowPrivacyOptionsForm(AdCompletion done) override;

    void SetChildDirected(bool childDirected) override { childDirected_ = childDirected; }
    bool ChildDirected() const { return childDirected_; }
    void Initialize(std::function<void(const AdAdapters& adapters)> done) override;

    AdId CreateBanner(const std::string& unitId, BannerSize size, AdPosition position, int width,
                      AdListener listener) override;
    void LoadBanner(AdId banner) override;
    AdId LoadFullScreenAd(AdFormat format, const std::string& unitId, AdListener listener) override;
    bool CanShow(AdId ad) const override;
    void Show(AdId ad) override;
    void Hide(AdId banner) override;
    void Destroy(AdId ad) override;
    glm::ivec2 BannerPixels(AdId banner) const override;
    void Poll() override { answers_.Poll(); }

    /// The full-screen panel the app must draw now, and the ad it belongs to.
    Panel CurrentPanel() const { return panel_; }
    /// Loaded banners that are shown, in the order made.
    std::vector<Banner> VisibleBanners() const;
    /// The child closed the panel; a rewarded ad closed this way has earned its reward.
    void ClosePanel();

private:
    struct Ad {
        AdFormat format = AdFormat::Banner;
        glm::ivec2 pixels{};
        AdPosition position = AdPosition::Bottom;
        AdListener listener;
        bool loaded = false;
        bool shown = false;
    };
    bool Sample() const { return mode_ == AdsMode::Sample; }
    /// Tells the ad's listener on a later poll, if the ad is still there then.
    void Tell(AdId id, AdEvent event);
    void Load(AdId id);

    AdsMode mode_;
    Preferences* preferences_;
    ConsentStatus consent_ = ConsentStatus::Unknown;
    bool childDirected_ = false;
    Panel panel_ = Panel::None;
    AdId panelAd_ = 0;
    AdCompletion panelDone_;
    std::map<AdId, Ad> ads_;
    AdId nextAd_ = 1;
    AnswerQueue answers_;
};

}  // namespace Engine
