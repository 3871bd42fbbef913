#pragma once

#include <memory>

namespace Engine {
class AudioClip;
}

namespace VexoBase::GameUtils::Scripts::Basic::KitSound {

enum class Feedback { Right, Wrong };

/// Plays the kit's feedback: `clip` when set, else the app's common right or wrong sound.
void Play(const std::shared_ptr<Engine::AudioClip>& clip, Feedback fallback);

}  // namespace VexoBase::GameUtils::Scripts::Basic::KitSound
