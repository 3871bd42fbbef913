#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/MainApp/SubSelectionButton.h"

namespace Engine {
class Template;
}

namespace VexoBase::MainApp {

/// The sub-selection screen: it creates the chosen category's screen template, lifts the cover and binds the game
/// buttons found in the scene by their names. Buttons without "~" take their index in the order found.
class SubSelectionSceneHandler : public Engine::Component {
public:
    bool showBannerAd = true;
    std::vector<Engine::Handle<::MainApp::Scripts::SubSelectionScene::SubSelectionButton>> buttonDataList;

    void OnBackButtonClicked();
    /// Stores the game's choice and opens the game scene.
    void HandleSubCategoryButtonClicked(std::string gamePrefabName);

    /// Splits a button's name into the game's name and its index; false when the index is not a whole number.
    static bool ParseButtonName(const std::string& name, std::string& gameName, int& index, bool& hasIndex);

    void Start() override;

    static void Describe(Engine::Type<SubSelectionSceneHandler>& type);

private:
    Engine::Routine Load();
    Engine::Routine ShowScreen(std::shared_ptr<Engine::Template> screen);
    void BindButtons();
    int _gameIndex = 0;
};

}  // namespace VexoBase::MainApp
