#pragma once

#include <glm/vec4.hpp>

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {
class Graphic;
class Object;
class PaintLayer;
}  // namespace Engine

namespace VexoBase::Core::GameTemplates::Coloring {
class ColoringMultipleSprites;
}

namespace VexoBase::GameTemplates::ColorByNumber {

/// Colour by number on the multi-region engine, which must be a child of its object. Each area has a marker, whose
/// world position seeds the area's region; the palette has a numbered button for each colour. An area tapped with
/// its own colour takes it; any other tap fills the area again with what it has. `OnGameComplete` is raised once,
/// on the release that leaves every area in its colour.
class ColorByNumberManager : public Engine::Component {
public:
    /// One colour of the palette.
    struct Data {
        glm::vec4 Color{1};
        std::string Number;
        std::vector<Engine::Handle<Engine::Object>> ColorAreas;  // the markers, in key order
        int Address = 0;  // key of its first area; set at start from the colours before it
        int Index = 0;    // its place in the palette; set on creation

        static void Describe(Engine::Record<Data>& record) {
            record.Field("Color", &Data::Color)
                .Field("Number", &Data::Number)
                .Field("ColorAreas", &Data::ColorAreas)
                .Field("Address", &Data::Address);
        }
    };

    static constexpr float kCorrectFillSpeed = 5;
    static constexpr float kIncorrectFillSpeed = 10;

    std::vector<Data> _colorData;
    Engine::Handle<Engine::Object> _button;        // copied for each colour: a button, a label, a highlight first
    Engine::Handle<Engine::Object> _buttonParent;  // where the palette's buttons go
    Engine::Event<> OnCorrectColor;
    Engine::Event<> OnIncorrectColor;
    Engine::Event<> OnGameComplete;

    /// The engine's press on a part, before its fill starts.
    void OnPointerDown(Engine::PaintLayer* layer);
    /// Selects colour `index` of the palette.
    void SelectColor(int index);

    int currentColor() const { return _currentData.Index; }
    const std::vector<Engine::Handle<Engine::Object>>& buttons() const { return _buttons; }
    /// How many of its areas each colour has coloured.
    const std::vector<int>& areasColored() const { return _areasColored; }
    bool gameCompleteInvoked() const { return _gameCompleteInvoked; }

    void Awake() override;
    void Start() override;

    static void Describe(Engine::Type<ColorByNumberManager>& type);

private:
    void CheckComplete();

    Engine::Handle<Core::GameTemplates::Coloring::ColoringMultipleSprites> _coloringManager;
    Data _currentData;
    std::map<int, glm::vec4> _targetColors;   // by area key
    std::map<int, glm::vec4> _currentColors;  // by area key
    Engine::Handle<Engine::Graphic> _highlight;
    bool _gameCompleteInvoked = false;
    std::vector<int> _areasColored;
    std::vector<Engine::Handle<Engine::Object>> _buttons;
};

}  // namespace VexoBase::GameTemplates::ColorByNumber
