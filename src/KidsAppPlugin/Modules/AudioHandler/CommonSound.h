#pragma once

namespace KidsAppPlugin::Modules::AudioHandler {

/// The sounds that every screen shares; the audio handler's data gives each its clip.
enum class CommonSound {
    MainAppBgMusic = 0,
    PlayButtonClick = 1,
    ButtonClick = 2,
    RightFeedback = 3,
    WrongFeedback = 4,
    ItemPick = 5,
    InGameBGMusic = 6,
    Error = 7,
};

}  // namespace KidsAppPlugin::Modules::AudioHandler
