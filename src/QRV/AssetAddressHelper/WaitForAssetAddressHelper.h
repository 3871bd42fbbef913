#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Routine.h"

namespace QRV::AssetAddressHelper {

/// A wait that a routine can `co_await`: it holds while a scan or a load runs, and the routine resumes on the first
/// frame after `StopWaiting`.
class WaitForAssetAddressHelper {
public:
    bool keepWaiting() const { return *isLoading_; }
    void StopWaiting() { *isLoading_ = false; }

    /// The condition to wait on: `Engine::Until ready(wait.Done()); co_await ready;`.
    std::function<bool()> Done() const {
        auto loading = isLoading_;
        return [loading] { return !*loading; };
    }

private:
    std::shared_ptr<bool> isLoading_ = std::make_shared<bool>(true);
};

}  // namespace QRV::AssetAddressHelper
