/*
 * Decides how to ask for a rating and where the answer leads. Two stored values steer it: a count
 * of requests, which picks the store's prompt or the dialog, and a rated mark, which keeps the
 * dialog shut for good. Showing and hiding go through the common canvas, and the store page is
 * opened by the facade.
 */
#include "KidsAppPlugin/RateUsDialogHandler.h"

#include <fmt/format.h>

#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Object.h"
#include "KidsAppPlugin/CommonCanvasHandler.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/Modules/FeedBack/EmailHandler.h"
#include "KidsAppPlugin/Modules/RateUs/NativeRateUsHandler.h"
#include "KidsAppPlugin/PlatformServices.h"
#include "KidsAppPlugin/PluginManager.h"

using KidsAppPlugin::CommonCanvasHandler;
using KidsAppPlugin::PanelVisibility;
using KidsAppPlugin::PlatformServices;
using KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler;

void RateUsDialogHandler::ShowRateUsDialog() {
    // Counts the requests made to this component only; the stored count below is what decides.
    ++requests_;
    Engine::Preferences& prefs = PlatformServices::Prefs();
    const int n = prefs.GetInt(kRateUsCount, 0);
    // n is the count before this request. Counts 0, 2, 4 and 6 bring the store's prompt, 1, 3 and
    // 5 the dialog, and from 7 on it is always the dialog, 8 being the first even count above the
    // limit.
    if (n > kAlternatingRequests || n % 2 == 1)
        OpenRateUsDialog();
    else
        KidsAppPlugin::Modules::RateUs::Scripts::NativeRateUsHandler::ShowNativeRateUs();
    // Goes up even when the dialog stayed shut because the user has already rated.
    prefs.SetInt(kRateUsCount, n + 1);
}

void RateUsDialogHandler::OpenRateUsDialog() {
    // The mark is checked only here, so it holds back the dialog but not the store's own prompt.
    if (PlatformServices::Prefs().GetInt(kRated, 0) == 1 || !rateUsDialog) return;
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *rateUsDialog);
}

void RateUsDialogHandler::Hide() {
    if (!rateUsDialog) return;
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *rateUsDialog);
}

void RateUsDialogHandler::CloseRateUsDialog() { Hide(); }

void RateUsDialogHandler::UserRatingSelected(int stars) {
    AnalyticsHandler::LogEvent("custom_rateus_popup", {{"user_action", fmt::format("{}_star_clicked", stars)}});
    // Four stars go to the store and set the rated mark; three go to the mail and leave it unset,
    // so the dialog can come again.
    if (stars > kStoreRating) {
        OnClick_RateUs();
    } else {
        Hide();
        Wopple::FeedBack::EmailHandler::SendEmail("");
    }
}

// Reached from a high rating or directly from its button. The mark records that the user was sent
// to the store, not that a rating was given there.
void RateUsDialogHandler::OnClick_RateUs() {
    Hide();
    PlatformServices::Prefs().SetInt(kRated, 1);
    if (auto* facade = PluginManager::Instance()) facade->OpenRateUsInStore();
}

void RateUsDialogHandler::OnClick_GiveFeedback() {
    Hide();
    Wopple::FeedBack::EmailHandler::SendEmail("");
}

void RateUsDialogHandler::OnClick_ShowFeedbackButton() {
    // Activates the parent and not the button itself, so everything the parent holds appears with
    // it.
    if (giveFeedbackBtn && giveFeedbackBtn->parent()) giveFeedbackBtn->parent()->SetActive(true);
}

// Differs from CloseRateUsDialog only in playing the click.
void RateUsDialogHandler::OnClick_CloseButton() {
    if (auto* facade = PluginManager::Instance())
        facade->PlaySound(KidsAppPlugin::Modules::AudioHandler::CommonSound::ButtonClick);
    Hide();
}

void RateUsDialogHandler::Describe(Engine::Type<RateUsDialogHandler>& type) {
    type.Field("rateUsDialog", &RateUsDialogHandler::rateUsDialog)
        .Field("giveFeedbackBtn", &RateUsDialogHandler::giveFeedbackBtn)
        .Operation("OpenRateUsDialog", &RateUsDialogHandler::OpenRateUsDialog)
        .Operation("CloseRateUsDialog", &RateUsDialogHandler::CloseRateUsDialog)
        .Operation("UserRatingSelected", &RateUsDialogHandler::UserRatingSelected)
        .Operation("OnClick_RateUs", &RateUsDialogHandler::OnClick_RateUs)
        .Operation("OnClick_GiveFeedback", &RateUsDialogHandler::OnClick_GiveFeedback)
        .Operation("OnClick_ShowFeedbackButton", &RateUsDialogHandler::OnClick_ShowFeedbackButton)
        .Operation("OnClick_CloseButton", &RateUsDialogHandler::OnClick_CloseButton);
}
