#pragma once

namespace KidsAppPlugin::Modules::RateUs::Scripts {

/// The store's own review prompt. Whether the store shows it is the store's choice; errors are only logged.
class NativeRateUsHandler {
public:
    static void ShowNativeRateUs();
};

}  // namespace KidsAppPlugin::Modules::RateUs::Scripts
