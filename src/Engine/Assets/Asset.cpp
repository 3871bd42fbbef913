/*
 * Derives an asset's short name from its address, cutting folders first so their dots don't count.
 */
#include "Engine/Assets/Asset.h"

namespace Engine {

std::string Asset::name() const {
    size_t slash = address.find_last_of('/');
    std::string file = slash == std::string::npos ? address : address.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace Engine
