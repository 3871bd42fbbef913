#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/MainApp/SceneData.h"

namespace VexoBase::MainApp {

/// The older sub-selection screen: it loads its JSON list of games from the catalogue and, a frame later, makes one
/// button each from a template, each opening the game scene with that game.
class OldSubSelectionSceneHandler : public Engine::Component {
public:
    static constexpr const char* kJsonName = "/Zobrinth.json";

    std::shared_ptr<Engine::Template> selectionButtonPrefab;
    Engine::Handle<Engine::Object> selectionButtonsParentTransform;
    std::string _selectionScreenJsonName;
    SubSelectionSceneData _subSelectionSceneData;

    virtual void OnBackButtonClicked();

    void Start() override;

    static void Describe(Engine::Type<OldSubSelectionSceneHandler>& type);

protected:
    virtual void GenerateButton(SubSelectionSceneData data);

private:
    Engine::Routine BuildLater();
};

}  // namespace VexoBase::MainApp
