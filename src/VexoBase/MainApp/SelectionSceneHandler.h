#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"

namespace MainApp::Scripts::SelectionScene {

/// The selection screen: one tile per category, on a view that scrolls sideways and keeps its place between visits
/// (a tile keeps it; back resets it). A tile opens its sub-selection screen, or the game scene with its sequence.
class SelectionSceneHandler : public Engine::Component {
public:
    struct ButtonData {
        Engine::Handle<Engine::Button> ButtonReference;
        std::string PrefabName;  // a sub-selection screen or a sequence, by catalogue name
        bool IsSubSelection = true;
        static void Describe(Engine::Record<ButtonData>& r) {
            r.Field("ButtonReference", &ButtonData::ButtonReference)
                .Field("PrefabName", &ButtonData::PrefabName)
                .Field("IsSubSelection", &ButtonData::IsSubSelection);
        }
    };

    std::vector<ButtonData> buttonDataList;
    bool showBannerAd = true;
    Engine::Handle<Engine::ScrollRect> _scrollRect;

    /// The horizontal place of the view, kept between visits.
    static float ScrollPosition() { return _scrollPosition; }
    static void SetScrollPosition(float x) { _scrollPosition = x; }

    void OnBackButtonClicked();
    /// The older road: a category by its JSON name, opening the sub-selection screen.
    void HandleCategoryButtonClicked(std::string jsonName);

    void Start() override;

    static void Describe(Engine::Type<SelectionSceneHandler>& type);

private:
    void OnTile(const ButtonData& tile);
    static inline float _scrollPosition = 0;
};

}  // namespace MainApp::Scripts::SelectionScene
