#pragma once

namespace Engine {

/// The app's version, as the build sets it.
const char* Version();

}  // namespace Engine
