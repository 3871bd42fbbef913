#pragma once

#include <string>

#include "Engine/Core/Lifetime.h"

namespace Engine {

/// Base of every loadable asset: sprites, clips, texts, templates. Assets are shared through std::shared_ptr;
/// the catalogue keeps what it loaded until it is released, or until a scene is built without it.
class Asset : public Tracked {
public:
    ~Asset() override = default;
    /// The catalogue address it was loaded from ("Assets/art/props/bear.png").
    std::string address;
    /// The catalogue's type of it ("Sprite").
    std::string type;
    /// The file name without folders and extension ("bear").
    std::string name() const;
};

/// The catalogue's name of an asset type; each asset class specialises it.
template <class T>
struct AssetTypeName;

}  // namespace Engine
