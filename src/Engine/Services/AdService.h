#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>

namespace Engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsStatus { Unknown, NotRequired, Required };
enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerSize { Banner, MediumRectangle, LeaderBoard, Adaptive };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class AdEventType { Loaded, LoadFailed, Paid, Impression, Clicked, Opened, Closed, FailedToOpen, Rewarded };

struct AdEvent {
    AdEventType type = AdEventType::Loaded;
    std::string message;  // the error of a failure, the response information of a load
    std::int64_t valueMicros = 0;
    std::string currencyCode;  // of Paid
    std::string rewardType;
    double rewardAmount = 0;  // of Rewarded
};

using AdId = std::uint64_t;
using AdListener = std::function<void(const AdEvent&)>;
/// Gets the error, or an empty text when the step went well.
using AdCompletion = std::function<void(const std::string& error)>;
/// Adapter names and whether each is ready.
using AdAdapters = std::map<std::string, bool>;

/// Consent and ads. Every answer and event comes on the main thread, on a later Poll.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void UpdateConsentInfo(bool tagForUnderAgeOfConsent, AdCompletion done) = 0;
    /// Shows the consent form when consent is required; answers once it is dealt with.
    virtual void LoadAndShowConsentFormIfRequired(AdCompletion done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyOptionsStatus GetPrivacyOptionsStatus() const = 0;
    virtual void ShowPrivacyOptionsForm(AdCompletion done) = 0;

    /// Tags every later request as directed at children.
    virtual void SetChildDirected(bool childDirected) = 0;
    virtual void Initialize(std::function<void(const AdAdapters& adapters)> done) = 0;

    /// A banner view, not yet loaded. `width` is the width of an adaptive banner in pixels.
    virtual AdId CreateBanner(const std::string& unitId, BannerSize size, AdPosition position, int width,
                              AdListener listener) = 0;
    /// Requests an ad for a banner; Loaded or LoadFailed follows.
    virtual void LoadBanner(AdId banner) = 0;
    /// Loads an interstitial or rewarded ad; Loaded or LoadFailed follows, then the events of showing it.
    virtual AdId LoadFullScreenAd(AdFormat format, const std::string& unitId, AdListener listener) = 0;
    virtual bool CanShow(AdId ad) const = 0;
    virtual void Show(AdId ad) = 0;
    /// Banners only.
    virtual void Hide(AdId banner) = 0;
    /// The ad's listener hears nothing more.
    virtual void Destroy(AdId ad) = 0;
    virtual glm::ivec2 BannerPixels(AdId banner) const = 0;

    virtual void Poll() = 0;
};

}  // namespace Engine
