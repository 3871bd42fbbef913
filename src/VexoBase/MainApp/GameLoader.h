#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Type.h"
#include "QRV/GameUtils/SingletonBehaviour.h"

namespace VexoBase::MainApp {

/// The game scene's loader: it creates the chosen sequence template under itself, and its back button leads to the
/// sub-selection screen (or to the selection screen when the sequence was chosen there) with an interstitial
/// behind the cover. A name that cannot be loaded leads back the same way.
class GameLoader : public QRV::GameUtils::SingletonBehaviour<GameLoader> {
public:
    Engine::Event<> OnBackPressed;

    void OnBackButtonPressed() { OnBackButtonPressed(true); }
    void OnBackButtonPressed(bool playSound);

    void Start() override;

    static void Describe(Engine::Type<GameLoader>& type);

private:
    Engine::Routine Load();
    bool leaving_ = false;
};

}  // namespace VexoBase::MainApp
