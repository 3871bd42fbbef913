#include "KidsAppPlugin/RateUsDialogHandler.h"

#include "KidsAppPlugin/Log.h"

void RateUsDialogHandler::ShowRateUsDialog() {
    ++requests_;
    Log::Print("Rating prompt asked for");
}
