/*
 * Runs each scene switch as a routine spread over several frames; the two public switches differ
 * in whether the cover lifts by itself and whether it is shown at all.
 */
#include "KidsAppPlugin/SceneHandler.h"

#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "KidsAppPlugin/Log.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingSceneHandler.h"

namespace KidsAppPlugin {

using Modules::SceneLoadingHandler::LoadingSceneHandler;
using Modules::SceneLoadingHandler::LoadingTransitionType;

void SceneHandler::SwitchScene(int sceneNo, std::function<void()> behindLoading) {
    StartRoutine(Switch(sceneNo, true, true, std::move(behindLoading)));
}

void SceneHandler::SwitchSceneAndWait(int sceneNo, bool showLoading, std::function<void()> behindLoading) {
    StartRoutine(Switch(sceneNo, false, showLoading, std::move(behindLoading)));
}

void SceneHandler::RevealScene() {
    if (auto* cover = LoadingSceneHandler::Instance()) cover->StopLoading(std::make_shared<Engine::Event<>>());
}

// The callback is taken by value so that the routine owns it across its waits, after the caller
// has returned.
Engine::Routine SceneHandler::Switch(int sceneNo, bool autoReveal, bool showLoading,
                                     std::function<void()> behindLoading) {
    if (showLoading)
        if (auto* cover = LoadingSceneHandler::Instance())
            cover->StartLoading(LoadingTransitionType::DefaultTransition);
    co_await Engine::Seconds(kPause);
    if (behindLoading) behindLoading();
    co_await Engine::Seconds(kPause);
    // Shared between the routine and the load callback, so the result is seen even if the load
    // finishes before the wait begins.
    auto loaded = std::make_shared<bool>(false);
    Engine::Runtime::Current().scenes().Load(sceneNo, [loaded] { *loaded = true; });
    Engine::Until sceneLoaded([loaded] { return *loaded; });
    co_await sceneLoaded;
    ::Log::Print("Scene Loaded.");
    // Otherwise the cover stays closed until RevealScene is called from outside.
    if (autoReveal) RevealScene();
}

}  // namespace KidsAppPlugin
