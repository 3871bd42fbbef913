#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

/// A developer's test screen: its buttons open the parental gate, the settings panel and one pop-up of each kind
/// through the facade; the callbacks only write to the log.
class TestingPluginHandler : public Engine::Component {
public:
    void ShowParentalGate();
    void ShowSettings();
    void ShowPopUpWithNoButton();
    void ShowPopUpWithSingleButton();
    void ShowPopUpWithDoubleButton();
    void HidePopUp();

    static void Describe(Engine::Type<TestingPluginHandler>& type);
};
