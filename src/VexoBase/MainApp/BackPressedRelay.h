#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::MainApp {

/// Raises `onBackPressed` when the game scene's back button is pressed, before the scene is left, so that a game's
/// data can bind what must happen then (a page saves its picture).
class BackPressedRelay : public Engine::Component {
public:
    Engine::Event<> onBackPressed;

    void Start() override;

    static void Describe(Engine::Type<BackPressedRelay>& type);
};

}  // namespace VexoBase::MainApp
