#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

/// The app's own rating dialog. So far it holds its panel; the prompt and its choices come with the grown-ups' side,
/// and until then a request for the rating prompt shows nothing.
class RateUsDialogHandler : public Engine::Component {
public:
    Engine::Handle<Engine::Object> rateUsDialog;
    Engine::Handle<Engine::Object> giveFeedbackBtn;

    /// Asked for by the facade at the end of a sequence.
    void ShowRateUsDialog();
    int requests() const { return requests_; }

    static void Describe(Engine::Type<RateUsDialogHandler>& type) {
        type.Field("rateUsDialog", &RateUsDialogHandler::rateUsDialog)
            .Field("giveFeedbackBtn", &RateUsDialogHandler::giveFeedbackBtn);
    }

private:
    int requests_ = 0;
};
