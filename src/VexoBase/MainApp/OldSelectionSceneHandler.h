#pragma once

#include <memory>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/MainApp/SceneData.h"

namespace VexoBase::MainApp {

/// The older selection screen, built from a JSON list of categories: one button each from a template, opening the
/// sub-selection screen with the category's record.
class OldSelectionSceneHandler : public Engine::Component {
public:
    std::shared_ptr<Engine::TextAsset> _selectionSceneJson;
    std::shared_ptr<Engine::Template> selectionButtonPrefab;
    Engine::Handle<Engine::Object> selectionButtonsParentTransform;

    virtual void OnBackButtonClicked();

    void Start() override;

    static void Describe(Engine::Type<OldSelectionSceneHandler>& type);

protected:
    virtual void GenerateButton(SelectionSceneData data);
};

}  // namespace VexoBase::MainApp
