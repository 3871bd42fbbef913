#pragma once

namespace Driver {

/// Adds the play strategies of the driving games: holding the pedals, switching lanes, holding to climb.
void RegisterDrivingStrategies();

}  // namespace Driver
