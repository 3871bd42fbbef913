/*
 * Chooses the feedback sound: a given clip wins, and the fallback is looked at only when there is
 * none, with anything but Right giving the wrong sound.
 */
#include "Engine/Audio/AudioClip.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/KitSoundInternal.h"

namespace VexoBase::GameUtils::Scripts::Basic::KitSound {

void Play(const std::shared_ptr<Engine::AudioClip>& clip, Feedback fallback) {
    using KidsAppPlugin::Modules::AudioHandler::AudioHandler;
    AudioHandler* audio = AudioHandler::Instance();
    if (!audio) return;  // a scene without the facade plays nothing
    if (clip)
        audio->PlaySound(clip);
    else if (fallback == Feedback::Right)
        audio->PlayRightSound();
    else
        audio->PlayWrongSound();
}

}  // namespace VexoBase::GameUtils::Scripts::Basic::KitSound
