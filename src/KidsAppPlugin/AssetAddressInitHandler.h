#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

/// In scene 0: starts the catalogue loader's scan of the five labels when first active.
class AssetAddressInitHandler : public Engine::Component {
public:
    void Start() override;
    static void Describe(Engine::Type<AssetAddressInitHandler>&) {}
};
