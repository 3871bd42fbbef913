#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Type.h"
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingTransitionType.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

namespace KidsAppPlugin::Modules::SceneLoadingHandler {

/// The loading cover. It lives beneath the facade's root with its cover objects, one for each transition type that
/// the data gives. Closing blocks touch and plays the cover's closing state; lifting waits until the closing
/// animation has reported its end, plays the reveal, and 0.5 s later frees touch, runs the end event and hides the
/// cover.
class LoadingSceneHandler : public QRV::GameUtils::SingletonBehaviour<LoadingSceneHandler> {
public:
    /// One entry of the transition map: a type and its cover object.
    struct TransitionEntry {
        LoadingTransitionType key = LoadingTransitionType::DefaultTransition;
        Engine::Handle<Engine::Object> value;
        static void Describe(Engine::Record<TransitionEntry>& r) {
            r.Field("key", &TransitionEntry::key).Field("value", &TransitionEntry::value);
        }
    };
    /// The cover object of each type; a type without an entry has no cover.
    using TransitionDictionary = std::vector<TransitionEntry>;

    static constexpr float kHalfSecondWait = 0.5f;

    TransitionDictionary transitionDictionary;
    std::string closeAnimLabel = "Close";
    std::string revealAnimLabel = "Reveal";

    void StartLoading(LoadingTransitionType loadingTransitionType);
    /// Lifts the cover in use, then runs `endCallback` (which may be null or empty).
    void StopLoading(std::shared_ptr<Engine::Event<>> endCallback);

    /// The cover object in use, or null.
    Engine::Object* transitionObject() const { return _transitionObj.get(); }

    static void Describe(Engine::Type<LoadingSceneHandler>& type);

private:
    Engine::Routine Lift(std::shared_ptr<Engine::Event<>> endCallback);

    Engine::Handle<Engine::Object> _transitionObj;
    Engine::Handle<Engine::Animator> _transitionAnimator;
};

}  // namespace KidsAppPlugin::Modules::SceneLoadingHandler
