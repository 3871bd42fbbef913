#include "Engine/Audio/AudioClip.h"
#include "VexoBase/GameUtils/Scripts/Basic/KitSoundInternal.h"

namespace VexoBase::GameUtils::Scripts::Basic::KitSound {

void Play(const std::shared_ptr<Engine::AudioClip>& clip, Feedback fallback) {
    (void)clip;
    (void)fallback;
}

}  // namespace VexoBase::GameUtils::Scripts::Basic::KitSound
