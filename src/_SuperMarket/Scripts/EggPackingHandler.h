#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket {

/// The egg crate: one of the crates, drawn at random, is shown when the game starts. Each crate is a game of its
/// own in data (eggs to drag into its holes, a counter bound to the end).
class EggPackingHandler : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::Object>> Crates;

    void Start() override;

    static void Describe(Engine::Type<EggPackingHandler>& type);
};

}  // namespace SuperMarket
