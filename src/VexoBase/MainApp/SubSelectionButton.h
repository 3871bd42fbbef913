#pragma once

#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"

namespace MainApp::Scripts::SubSelectionScene {

/// A game button of a sub-selection screen. Its object's name carries its launch data: the sequence's catalogue
/// name, then optionally "~" and a whole-number index.
class SubSelectionButton : public Engine::Component {
public:
    Engine::Handle<Engine::Button> buttonReference;

    void Awake() override { buttonReference = object().GetComponent<Engine::Button>(); }

    static void Describe(Engine::Type<SubSelectionButton>&) {}
};

}  // namespace MainApp::Scripts::SubSelectionScene
