/*
 * Covers the screen during a load and uncovers it afterwards. StartLoading picks the cover and its
 * animator and keeps both in members; StopLoading starts a routine that reads them, so it acts on
 * whatever the latest StartLoading chose. Touch is blocked from the first call until the routine
 * has played the reveal and waited.
 */
#include "KidsAppPlugin/Modules/SceneLoadingHandler/LoadingSceneHandler.h"

#include "KidsAppPlugin/PluginManager.h"
#include "KidsAppPlugin/SceneTransitionEventHandler.h"
#include "Library/Extensions/Extensions.h"

namespace KidsAppPlugin::Modules::SceneLoadingHandler {
namespace {

void BlockTouch(bool value) {
    if (PluginManager* facade = PluginManager::Instance()) facade->BlockTouch(value);
}

}  // namespace

void LoadingSceneHandler::StartLoading(LoadingTransitionType loadingTransitionType) {
    BlockTouch(true);
    // Cleared first, so a type without a cover leaves nothing from the previous load for Lift to
    // animate or hide.
    _transitionObj = nullptr;
    _transitionAnimator = nullptr;
    // The search does not stop at a match: if a type is listed twice, the last entry with an
    // object wins.
    for (auto& entry : transitionDictionary)
        if (entry.key == loadingTransitionType && entry.value) _transitionObj = entry.value;
    if (!_transitionObj) {
        Library::Extensions::ObjectExtensions::LogInEditor(this, "Invalid Transition Type");
        // Nothing will cover the screen, so nothing must keep touch blocked either.
        BlockTouch(false);
        return;
    }
    _transitionObj->SetActive(true);
    _transitionAnimator = _transitionObj->GetComponentInChildren<Engine::Animator>();
    if (_transitionAnimator) _transitionAnimator->Play(closeAnimLabel);
}

void LoadingSceneHandler::StopLoading(std::shared_ptr<Engine::Event<>> endCallback) {
    StartRoutine(Lift(std::move(endCallback)));
}

Engine::Routine LoadingSceneHandler::Lift(std::shared_ptr<Engine::Event<>> endCallback) {
    // Without a cover no closing animation will report its end.
    if (_transitionAnimator) {
        Engine::Until closed([] { return SceneTransitionEventHandler::IsLoadAnimationComplete(); });
        co_await closed;
        // Tested again because the animator may have been destroyed during the wait.
        if (_transitionAnimator) _transitionAnimator->Play(revealAnimLabel);
    }
    // This wait also applies without a cover, so the end event is delayed in that case too.
    co_await Engine::Seconds(kHalfSecondWait);
    BlockTouch(false);
    if (endCallback) (*endCallback)();
    if (_transitionObj) _transitionObj->SetActive(false);
}

void LoadingSceneHandler::Describe(Engine::Type<LoadingSceneHandler>& type) {
    type.Field("transitionDictionary", &LoadingSceneHandler::transitionDictionary)
        .Field("closeAnimLabel", &LoadingSceneHandler::closeAnimLabel)
        .Field("revealAnimLabel", &LoadingSceneHandler::revealAnimLabel);
}

}  // namespace KidsAppPlugin::Modules::SceneLoadingHandler
