/*
 * Plays the part of an ad network in memory: it hands out ids, keeps each ad's loaded and shown
 * state, and queues answers that are delivered when Poll runs. Consent gates every load, and stays
 * Unknown until the answer to UpdateConsentInfo has run. Forms and full-screen ads share a single
 * panel slot, which stays taken until ClosePanel, or Destroy of the ad on show, frees it.
 * ClosePanel then queues the form's completion or the ad's closing events.
 */
#include "Engine/Services/LocalAdService.h"

#include <utility>

#include "Engine/Platform/Preferences.h"

namespace Engine {
namespace {

constexpr const char* kAdapter = "sample";
constexpr const char* kResponse = "sample ad";
constexpr const char* kRewardType = "sample";
constexpr double kRewardAmount = 1;

}  // namespace

LocalAdService::LocalAdService(AdsMode mode, Preferences* preferences) : mode_(mode), preferences_(preferences) {}

// The status changes inside the queued answer, just before `done`, so GetConsentStatus still gives
// the old one until the next poll. Consent already obtained in this run is kept without asking the
// preferences.
void LocalAdService::UpdateConsentInfo(bool, AdCompletion done) {
    answers_.Post([this, done = std::move(done)] {
        if (!Sample())
            consent_ = ConsentStatus::NotRequired;
        else if (consent_ != ConsentStatus::Obtained)
            consent_ = preferences_ && preferences_->GetInt(kConsentKey) == 1 ? ConsentStatus::Obtained
                                                                              : ConsentStatus::Required;
        if (done) done({});
    });
}

void LocalAdService::LoadAndShowConsentFormIfRequired(AdCompletion done) {
    if (consent_ != ConsentStatus::Required || panel_ != Panel::None) {
        answers_.Post([done = std::move(done)] {
            if (done) done({});
        });
        return;
    }
    panel_ = Panel::ConsentForm;
    panelAd_ = 0;
    // Held back until ClosePanel. One slot is enough, because a form opens only while no other
    // panel is up.
    panelDone_ = std::move(done);
}

bool LocalAdService::CanRequestAds() const {
    return Sample() && (consent_ == ConsentStatus::Obtained || consent_ == ConsentStatus::NotRequired);
}

// Unknown comes first, since whether options are required is not settled before consent has been
// updated.
PrivacyOptionsStatus LocalAdService::GetPrivacyOptionsStatus() const {
    if (consent_ == ConsentStatus::Unknown) return PrivacyOptionsStatus::Unknown;
    return Sample() ? PrivacyOptionsStatus::Required : PrivacyOptionsStatus::NotRequired;
}

void LocalAdService::ShowPrivacyOptionsForm(AdCompletion done) {
    if (GetPrivacyOptionsStatus() != PrivacyOptionsStatus::Required || panel_ != Panel::None) {
        answers_.Post([done = std::move(done)] {
            if (done) done("the privacy options cannot be shown now");
        });
        return;
    }
    panel_ = Panel::PrivacyOptionsForm;
    panelAd_ = 0;
    panelDone_ = std::move(done);
}

void LocalAdService::Initialize(std::function<void(const AdAdapters& adapters)> done) {
    answers_.Post([done = std::move(done)] {
        if (done) done(AdAdapters{{kAdapter, true}});
    });
}

AdId LocalAdService::CreateBanner(const std::string&, BannerSize size, AdPosition position, int width,
                                  AdListener listener) {
    // Only the adaptive size uses `width`: 400 gives 400 by 50 pixels, while the other sizes
    // ignore it.
    glm::ivec2 pixels = size == BannerSize::MediumRectangle ? kMediumRectanglePixels
                        : size == BannerSize::LeaderBoard   ? kLeaderBoardPixels
                        : size == BannerSize::Adaptive      ? glm::ivec2(width, kBannerPixels.y)
                                                            : kBannerPixels;
    // Ids count up from 1 and are not reused, which leaves 0 free to mean a panel without an ad.
    AdId id = nextAd_++;
    ads_[id] = Ad{AdFormat::Banner, pixels, position, std::move(listener)};
    return id;
}

void LocalAdService::LoadBanner(AdId banner) { Load(banner); }

AdId LocalAdService::LoadFullScreenAd(AdFormat format, const std::string&, AdListener listener) {
    AdId id = nextAd_++;
    ads_[id] = Ad{format, {}, AdPosition::Center, std::move(listener)};
    Load(id);
    return id;
}

void LocalAdService::Load(AdId id) {
    auto found = ads_.find(id);
    if (found == ads_.end()) return;
    // Consent is checked at the time of the call, so a load requested before the consent answer
    // has run fails even if that answer comes in the same poll.
    if (!CanRequestAds()) {
        Tell(id, {AdEventType::LoadFailed, kNotAllowed});
        return;
    }
    // Captures the id rather than the ad, which may be destroyed before the poll. Tell would not
    // do here, because `loaded` must be set even for an ad without a listener.
    answers_.Post([this, id] {
        if (auto ad = ads_.find(id); ad != ads_.end()) {
            ad->second.loaded = true;
            if (ad->second.listener) ad->second.listener({AdEventType::Loaded, kResponse});
        }
    });
}

bool LocalAdService::CanShow(AdId ad) const {
    auto found = ads_.find(ad);
    // Hide resets `shown` for banners only, so a full-screen ad can be shown once and must then be
    // loaded anew.
    return found != ads_.end() && found->second.loaded && !found->second.shown;
}

void LocalAdService::Show(AdId id) {
    auto found = ads_.find(id);
    if (found == ads_.end()) return;
    Ad& ad = found->second;
    if (ad.format == AdFormat::Banner) {
        // A banner may be shown before it has loaded; VisibleBanners leaves it out until then.
        // Showing it again while shown reports no second impression, but showing it after Hide
        // does.
        if (!ad.shown) Tell(id, {AdEventType::Impression});
        ad.shown = true;
        return;
    }
    if (!CanShow(id) || panel_ != Panel::None) {
        Tell(id, {AdEventType::FailedToOpen, "the ad is not ready"});
        return;
    }
    ad.shown = true;
    panel_ = ad.format == AdFormat::Rewarded ? Panel::Rewarded : Panel::Interstitial;
    panelAd_ = id;
    Tell(id, {AdEventType::Opened});
    Tell(id, {AdEventType::Impression});
}

void LocalAdService::Hide(AdId banner) {
    if (auto found = ads_.find(banner); found != ads_.end() && found->second.format == AdFormat::Banner)
        found->second.shown = false;
}

void LocalAdService::Destroy(AdId ad) {
    ads_.erase(ad);
    // Destroying the ad on show takes its panel down with no Closed or Rewarded event, as its
    // listener is already gone. Forms carry id 0 and so stay open when an ad is destroyed.
    if (panelAd_ == ad && panel_ != Panel::None) {
        panel_ = Panel::None;
        panelAd_ = 0;
    }
}

glm::ivec2 LocalAdService::BannerPixels(AdId banner) const {
    auto found = ads_.find(banner);
    return found == ads_.end() ? glm::ivec2(0) : found->second.pixels;
}

std::vector<LocalAdService::Banner> LocalAdService::VisibleBanners() const {
    std::vector<Banner> banners;
    // The map is sorted by id and ids only grow, so this walk follows the order of creation.
    for (auto& [id, ad] : ads_)
        if (ad.format == AdFormat::Banner && ad.loaded && ad.shown) banners.push_back({id, ad.position, ad.pixels});
    return banners;
}

void LocalAdService::ClosePanel() {
    // The slot is emptied before anything is queued, so a listener or completion that runs on the
    // next poll can open another panel at once.
    Panel closed = std::exchange(panel_, Panel::None);
    AdId ad = std::exchange(panelAd_, 0);
    switch (closed) {
        case Panel::None: return;
        case Panel::ConsentForm:
            consent_ = ConsentStatus::Obtained;
            if (preferences_) {
                // Stores the 1 that UpdateConsentInfo looks for, so a later run with the same
                // preferences starts out as Obtained without the form.
                preferences_->SetInt(kConsentKey, 1);
                preferences_->Save();
            }
            [[fallthrough]];
        case Panel::PrivacyOptionsForm:
            answers_.Post([done = std::exchange(panelDone_, {})] {
                if (done) done({});
            });
            return;
        // Falls through on purpose: a rewarded ad queues Rewarded first and Closed second, and the
        // queue keeps that order.
        case Panel::Rewarded: Tell(ad, {AdEventType::Rewarded, {}, 0, {}, kRewardType, kRewardAmount}); [[fallthrough]];
        case Panel::Interstitial: Tell(ad, {AdEventType::Closed}); return;
    }
}

void LocalAdService::Tell(AdId id, AdEvent event) {
    answers_.Post([this, id, event = std::move(event)] {
        // Looks the ad up at delivery, so events still queued when it is destroyed are dropped.
        if (auto ad = ads_.find(id); ad != ads_.end() && ad->second.listener) ad->second.listener(event);
    });
}

}  // namespace Engine
