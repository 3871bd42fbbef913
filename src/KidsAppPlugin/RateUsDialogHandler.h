#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

/// The rating request and the app's own rating dialog. Requests alternate between the store's review prompt and
/// this dialog (see ShowRateUsDialog); the dialog's stars lead a high rating to the store page and a low one to
/// the feedback mail. The dialog rests off screen by its data, below the canvas, until it is shown.
class RateUsDialogHandler : public Engine::Component {
public:
    static constexpr const char* kRateUsCount = "RateUsCount";
    static constexpr const char* kRated = "Rated";
    static constexpr int kAlternatingRequests = 6;  // after this many the dialog comes every time
    static constexpr int kStoreRating = 3;          // more stars than this lead to the store

    Engine::Handle<Engine::Object> rateUsDialog;
    Engine::Handle<Engine::Object> giveFeedbackBtn;  // its parent holds the feedback button

    /// Asked for by the facade at the end of a sequence: the count "RateUsCount" so far decides; odd or above six
    /// opens the dialog, else the store's review prompt. Then the count goes up by one.
    void ShowRateUsDialog();
    int requests() const { return requests_; }

    void OpenRateUsDialog();
    void CloseRateUsDialog();
    void UserRatingSelected(int stars);
    void OnClick_RateUs();
    void OnClick_GiveFeedback();
    void OnClick_ShowFeedbackButton();
    void OnClick_CloseButton();

    static void Describe(Engine::Type<RateUsDialogHandler>& type);

private:
    void Hide();

    int requests_ = 0;
};
