#pragma once

namespace Driver {

/// Adds the play strategies of the tapping games: characters rising from holes and drifting objects to pop.
void RegisterTappingStrategies();

}  // namespace Driver
