#pragma once

namespace Driver {

/// Adds the play strategies of the puzzles.
void RegisterPuzzleStrategies();

}  // namespace Driver
