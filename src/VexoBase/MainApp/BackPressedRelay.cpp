/*
 * Forwards the loader's back event to this component's own event through a listener added in
 * Start, so the loader must exist by then; otherwise nothing is forwarded.
 */
#include "VexoBase/MainApp/BackPressedRelay.h"

#include "Engine/Core/Lifetime.h"
#include "VexoBase/MainApp/GameLoader.h"

namespace VexoBase::MainApp {

void BackPressedRelay::Start() {
    GameLoader* loader = GameLoader::Instance();
    if (!loader) return;
    // The listener captures this handle and tests it before each use.
    Engine::Handle<BackPressedRelay> self(this);
    loader->OnBackPressed.AddListener(
        [self] {
            if (self) self->onBackPressed();
        },
        lifetime());
}

void BackPressedRelay::Describe(Engine::Type<BackPressedRelay>& type) {
    type.Event("onBackPressed", &BackPressedRelay::onBackPressed);
}

}  // namespace VexoBase::MainApp
