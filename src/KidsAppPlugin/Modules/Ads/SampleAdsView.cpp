/*
 * Mirrors the state of the local ad service onto scene objects, one for each kind of panel and one
 * for each banner edge. LateUpdate polls the service and switches the objects to match, so no
 * state is stored here; Start and ClosePanel call it directly to bring the view up to date at
 * once.
 */
#include "KidsAppPlugin/Modules/Ads/SampleAdsView.h"

#include "Engine/Services/LocalAdService.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace KidsAppPlugin::Modules::Ads {
namespace {

// Null when there is no service or it is of another type; everything is then hidden.
Engine::LocalAdService* Local() { return dynamic_cast<Engine::LocalAdService*>(PlatformServices::Ads()); }

void Show(const Engine::Handle<Engine::Object>& o, bool shown) {
    // Switches only on a real change, since this runs on every poll, and skips objects that were
    // not assigned.
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

bool IsTop(Engine::AdPosition p) {
    return p == Engine::AdPosition::Top || p == Engine::AdPosition::TopLeft || p == Engine::AdPosition::TopRight;
}

}  // namespace

void SampleAdsView::Start() { LateUpdate(); }

void SampleAdsView::LateUpdate() {
    using Panel = Engine::LocalAdService::Panel;
    Engine::LocalAdService* local = Local();
    Panel panel = local ? local->CurrentPanel() : Panel::None;
    Show(consentForm, panel == Panel::ConsentForm);
    Show(privacyOptionsForm, panel == Panel::PrivacyOptionsForm);
    Show(interstitial, panel == Panel::Interstitial);
    Show(rewarded, panel == Panel::Rewarded);
    bool top = false, bottom = false;
    // Each banner marks its edge, and positions that are not at the top count as bottom. TopLeft
    // plus Bottom shows both objects; two at Bottom show one.
    if (local)
        for (const auto& banner : local->VisibleBanners()) (IsTop(banner.position) ? top : bottom) = true;
    Show(topBanner, top);
    Show(bottomBanner, bottom);
}

void SampleAdsView::ClosePanel() {
    if (Engine::LocalAdService* local = Local()) local->ClosePanel();
    LateUpdate();
}

void SampleAdsView::Describe(Engine::Type<SampleAdsView>& type) {
    type.Field("consentForm", &SampleAdsView::consentForm)
        .Field("privacyOptionsForm", &SampleAdsView::privacyOptionsForm)
        .Field("interstitial", &SampleAdsView::interstitial)
        .Field("rewarded", &SampleAdsView::rewarded)
        .Field("bottomBanner", &SampleAdsView::bottomBanner)
        .Field("topBanner", &SampleAdsView::topBanner)
        .Operation("ClosePanel", &SampleAdsView::ClosePanel);
}

}  // namespace KidsAppPlugin::Modules::Ads
