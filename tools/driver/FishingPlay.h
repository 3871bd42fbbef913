#pragma once

namespace Driver {

/// Adds the play strategy of fishing: a tap on a fish still in the water whenever the rod is free.
void RegisterFishingStrategies();

}  // namespace Driver
