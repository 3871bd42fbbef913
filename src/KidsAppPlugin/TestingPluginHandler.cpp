/*
 * Forwards each test button to the matching call of the PluginManager facade, with fixed sample
 * texts. The class keeps no state, and without a facade a press does nothing. Describe registers
 * the methods by name.
 */
#include "KidsAppPlugin/TestingPluginHandler.h"

#include "Engine/Core/Log.h"
#include "KidsAppPlugin/PluginManager.h"

void TestingPluginHandler::ShowParentalGate() {
    // The callback captures nothing, so it stays valid even if this component is gone by the time
    // the gate is passed.
    if (auto* facade = PluginManager::Instance())
        facade->ShowParentalGate([] { Engine::Log::Info("Testing: access granted"); });
}

void TestingPluginHandler::ShowSettings() {
    if (auto* facade = PluginManager::Instance()) facade->ShowSettings();
}

void TestingPluginHandler::ShowPopUpWithNoButton() {
    if (auto* facade = PluginManager::Instance())
        facade->ShowPopUpWithNoButton("No button", "A pop-up without buttons");
}

void TestingPluginHandler::ShowPopUpWithSingleButton() {
    if (auto* facade = PluginManager::Instance())
        facade->ShowPopUpWithSingleButton("One button", "A pop-up with one button", "OK",
                                          [] { Engine::Log::Info("Testing: single button clicked"); });
}

void TestingPluginHandler::ShowPopUpWithDoubleButton() {
    // The two callbacks log different lines, which shows in the log whether each label is wired to
    // its own action: "Yes" must give positive, "No" negative.
    if (auto* facade = PluginManager::Instance())
        facade->ShowPopUpWithDoubleButton(
            "Two buttons", "A pop-up with two buttons", "Yes", [] { Engine::Log::Info("Testing: positive clicked"); },
            "No", [] { Engine::Log::Info("Testing: negative clicked"); });
}

void TestingPluginHandler::HidePopUp() {
    // Takes no pop-up argument, so the one call serves all three kinds above.
    if (auto* facade = PluginManager::Instance()) facade->HidePopUpDialog();
}

void TestingPluginHandler::Describe(Engine::Type<TestingPluginHandler>& type) {
    type.Operation("ShowParentalGate", &TestingPluginHandler::ShowParentalGate)
        .Operation("ShowSettings", &TestingPluginHandler::ShowSettings)
        .Operation("ShowPopUpWithNoButton", &TestingPluginHandler::ShowPopUpWithNoButton)
        .Operation("ShowPopUpWithSingleButton", &TestingPluginHandler::ShowPopUpWithSingleButton)
        .Operation("ShowPopUpWithDoubleButton", &TestingPluginHandler::ShowPopUpWithDoubleButton)
        .Operation("HidePopUp", &TestingPluginHandler::HidePopUp);
}
