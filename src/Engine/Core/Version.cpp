/*
 * Returns text compiled in through a macro; changing it needs a rebuild.
 */
#include "Engine/Core/Version.h"

namespace Engine {

const char* Version() { return SUPERMARKET_VERSION; }

}  // namespace Engine
