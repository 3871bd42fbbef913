#include "_SuperMarket/Scripts/SpriteSetter.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/EventSystem.h"
#include "KidsAppPlugin/Modules/AudioHandler/AudioHandler.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

void SpriteSetter::LoadSprites(std::string atlasName) {
    Engine::Log::Info("AtlasName{}", atlasName);
    if (!handler_) handler_ = std::make_unique<SpriteDataHandler>();
    handler_->gameName = std::move(atlasName);
    handler_->OnGameSelect();
    generation_ = GameDataManager::loadGeneration;
}

bool SpriteSetter::SequenceMayStart() const {
    // Until this one has asked for its theme, and while that load runs, the sequence waits; a newer choice made
    // elsewhere takes over, and its end is waited for the same way.
    return generation_ >= 0 && !GameDataManager::loading;
}

void SpriteSetter::Describe(Engine::Type<SpriteSetter>& type) {
    type.Operation("LoadSprites", &SpriteSetter::LoadSprites);
}

void CTOSelectionScreenManager::Awake() { handler_ = std::make_unique<SpriteDataHandler>(); }

void CTOSelectionScreenManager::OnGameSelect() {
    Engine::Object* pressed = Engine::EventSystem::Selected();
    if (!pressed) {
        Engine::Log::Warning("No theme button is selected");
        return;
    }
    OnButtonSelect(pressed->name());
}

void CTOSelectionScreenManager::OnButtonSelect(std::string ButtonName) {
    handler_->gameName = std::move(ButtonName);
    handler_->OnGameSelect();
    if (auto* audio = KidsAppPlugin::Modules::AudioHandler::AudioHandler::Instance()) audio->ButtonClickSound();
}

void CTOSelectionScreenManager::Describe(Engine::Type<CTOSelectionScreenManager>& type) {
    type.Operation("OnGameSelect", &CTOSelectionScreenManager::OnGameSelect)
        .Operation("OnButtonSelect", &CTOSelectionScreenManager::OnButtonSelect);
}

}  // namespace SuperMarket
