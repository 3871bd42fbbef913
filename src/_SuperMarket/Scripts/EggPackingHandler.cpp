/*
 * Activates one randomly drawn crate at start and leaves the other crates in whatever state the
 * scene gave them.
 */
#include "_SuperMarket/Scripts/EggPackingHandler.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"

namespace SuperMarket {

void EggPackingHandler::Start() {
    // The draw below needs at least one index to choose from.
    if (Crates.empty()) return;
    const auto& crate = Crates[size_t(Engine::Random::Shared().Range(0, int(Crates.size())))];
    if (crate) crate->SetActive(true);
}

void EggPackingHandler::Describe(Engine::Type<EggPackingHandler>& type) {
    type.Field("Crates", &EggPackingHandler::Crates);
}

}  // namespace SuperMarket
