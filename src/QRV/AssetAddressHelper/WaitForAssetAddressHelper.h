#pragma once

#include <memory>

#include "Engine/Core/Routine.h"

namespace QRV::AssetAddressHelper {

/// A wait that a routine can `co_await`: it holds while a scan or a load runs, and the routine resumes on the first
/// frame after `StopWaiting`.
class WaitForAssetAddressHelper {
public:
    bool keepWaiting() const { return *isLoading_; }
    void StopWaiting() { *isLoading_ = false; }

    Engine::Until operator co_await() const {
        auto loading = isLoading_;
        return Engine::Until([loading] { return !*loading; });
    }

private:
    std::shared_ptr<bool> isLoading_ = std::make_shared<bool>(true);
};

}  // namespace QRV::AssetAddressHelper
