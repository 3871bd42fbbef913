#pragma once

namespace Driver {

/// Adds the play strategy of dress-up: each piece of clothing dragged from its stand onto the figure.
void RegisterDressUpStrategies();

}  // namespace Driver
