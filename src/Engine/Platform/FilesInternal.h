#pragma once

// For tests: makes atomic writes fail at a chosen step, as a full disk or a crash would.

namespace Engine::FilesTesting {

enum class WriteFault { None, BeforeRename };

/// Applies to every following write until it is set back to None.
void SetWriteFault(WriteFault fault);

}  // namespace Engine::FilesTesting
