#pragma once

namespace Driver {

/// Adds the play strategies of the market dash, the produce games and the older collect flow.
void RegisterMarketStrategies();

}  // namespace Driver
