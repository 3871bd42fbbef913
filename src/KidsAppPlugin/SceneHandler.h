#pragma once

#include <functional>

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace KidsAppPlugin {

/// Switches between the app's scenes behind the loading cover. It sits on the facade's root, so its switch routine
/// outlives the scene it replaces: the cover closes (touch blocked first), 0.5 s pass, the action behind the cover
/// runs, 0.5 s pass, the scene loads, "Scene Loaded." is logged and the cover lifts, by itself or when the new screen
/// asks.
class SceneHandler : public Engine::Component {
public:
    static constexpr float kPause = 0.5f;  // seconds before and after the action behind the cover

    void SwitchScene(int sceneNo, std::function<void()> behindLoading);
    void SwitchSceneAndWait(int sceneNo, bool showLoading, std::function<void()> behindLoading);
    void RevealScene();

    static void Describe(Engine::Type<SceneHandler>&) {}

private:
    Engine::Routine Switch(int sceneNo, bool autoReveal, bool showLoading, std::function<void()> behindLoading);
};

}  // namespace KidsAppPlugin
