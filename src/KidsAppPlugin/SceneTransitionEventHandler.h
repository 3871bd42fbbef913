#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace KidsAppPlugin {

/// Beside each cover's animator: the closing animation raises its two operations as events, at its first and at its
/// last frame, and the shared flag tells the cover when it has fully closed. The flag starts false and keeps its
/// last value between covers.
class SceneTransitionEventHandler : public Engine::Component {
public:
    static bool IsLoadAnimationComplete() { return isLoadAnimationComplete_; }

    void OnLoadingAnimationStart() { isLoadAnimationComplete_ = false; }
    void OnLoadingAnimationComplete() { isLoadAnimationComplete_ = true; }

    /// Back to the launch state, for tests.
    static void ResetFlag() { isLoadAnimationComplete_ = false; }

    static void Describe(Engine::Type<SceneTransitionEventHandler>& type) {
        type.Operation("OnLoadingAnimationStart", &SceneTransitionEventHandler::OnLoadingAnimationStart)
            .Operation("OnLoadingAnimationComplete", &SceneTransitionEventHandler::OnLoadingAnimationComplete);
    }

private:
    static inline bool isLoadAnimationComplete_ = false;
};

}  // namespace KidsAppPlugin
