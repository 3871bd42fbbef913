#pragma once

namespace Driver {

/// Adds the play strategies of the colouring pages: free pages on either engine and colour by number.
void RegisterColouringStrategies();

}  // namespace Driver
