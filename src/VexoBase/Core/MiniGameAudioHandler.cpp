/*
 * Forwards a game's sounds to the shared `PluginManager` facade and does nothing when there is no
 * facade. `CanPlaySound` is tested when an effect is requested, so switching it off blocks new
 * effects but does not stop one already playing. Background sound and the stop calls ignore the
 * switch.
 */
#include "VexoBase/Core/MiniGameAudioHandler.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "KidsAppPlugin/PluginManager.h"

namespace VexoBase::Core::Scripts {

void MiniGameAudioHandler::PlaySound(std::shared_ptr<Engine::AudioClip> clip) {
    if (auto* facade = PluginManager::Instance(); facade && CanPlaySound) facade->PlaySound(std::move(clip));
}

void MiniGameAudioHandler::PlaySoundWithVariation(std::shared_ptr<Engine::AudioClip> clip) {
    if (auto* facade = PluginManager::Instance(); facade && CanPlaySound)
        facade->PlaySoundWithVariation(std::move(clip));
}

void MiniGameAudioHandler::PlaySoundWithFading(std::shared_ptr<Engine::AudioClip> clip, float fadeInDuration) {
    if (auto* facade = PluginManager::Instance(); facade && CanPlaySound)
        facade->PlaySound(std::move(clip), fadeInDuration);
}

// Works with `CanPlaySound` off too, so effects begun before the switch changed can still be
// stopped. The component keeps no record of what it started; the facade decides what stops.
void MiniGameAudioHandler::StopSound() {
    if (auto* facade = PluginManager::Instance()) facade->StopSound();
}

void MiniGameAudioHandler::StopSoundWithFading(float fadeDuration) {
    if (auto* facade = PluginManager::Instance()) facade->StopSound(fadeDuration);
}

void MiniGameAudioHandler::PlayBgSound(std::shared_ptr<Engine::AudioClip> clip) {
    if (auto* facade = PluginManager::Instance()) facade->ChangeBgSound(std::move(clip));
}

// Searches afresh from the roots on each call. The pointers are not owned and hold good only while
// their components live.
std::vector<MiniGameAudioHandler*> MiniGameAudioHandler::AllInScene() {
    std::vector<MiniGameAudioHandler*> all;
    for (auto& root : Engine::Runtime::Current().scenes().active().roots())
        for (auto* h : root->GetComponentsInChildren<MiniGameAudioHandler>(true)) all.push_back(h);
    return all;
}

void MiniGameAudioHandler::Describe(Engine::Type<MiniGameAudioHandler>& type) {
    type.Field("CanPlaySound", &MiniGameAudioHandler::CanPlaySound)
        .Operation("PlaySound", &MiniGameAudioHandler::PlaySound)
        .Operation("PlaySoundWithVariation", &MiniGameAudioHandler::PlaySoundWithVariation)
        .Operation("PlaySoundWithFading", &MiniGameAudioHandler::FadeInFromData)
        .Operation("StopSound", &MiniGameAudioHandler::StopSound)
        .Operation("StopSoundWithFading", &MiniGameAudioHandler::StopSoundWithFading)
        .Operation("PlayBgSound", &MiniGameAudioHandler::PlayBgSound);
}

}  // namespace VexoBase::Core::Scripts
