#pragma once

namespace KidsAppPlugin::Modules::SceneLoadingHandler {

/// A cover look; which ones exist is up to the cover's data.
enum class LoadingTransitionType {
    DefaultTransition = 0,
    FadeTransition = 1,
    CustomTransition1 = 2,
    CustomTransition2 = 3,
    CustomTransition3 = 4,
    CustomTransition4 = 5,
    CustomTransition5 = 6,
};

}  // namespace KidsAppPlugin::Modules::SceneLoadingHandler
