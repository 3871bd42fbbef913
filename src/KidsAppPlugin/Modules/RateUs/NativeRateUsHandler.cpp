#include "KidsAppPlugin/Modules/RateUs/NativeRateUsHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/ReviewService.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace KidsAppPlugin::Modules::RateUs::Scripts {

void NativeRateUsHandler::ShowNativeRateUs() {
    Engine::ReviewService* review = PlatformServices::Review();
    if (!review) return;
    // The answer comes on a later frame, on the main thread.
    review->RequestReview([](const std::string& error) {
        if (!error.empty()) Engine::Log::Info("Error launching review flow: {}", error);
    });
}

}  // namespace KidsAppPlugin::Modules::RateUs::Scripts
