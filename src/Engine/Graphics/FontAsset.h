#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Font.h"

namespace Engine {

/// A font file of the catalogue, opened once and shared by every label that names it.
class FontAsset : public Asset {
public:
    std::shared_ptr<Font> font;
};

template <>
struct AssetTypeName<FontAsset> {
    static constexpr const char* value = "Font";
};

}  // namespace Engine
