#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {
class Button;
class Object;
class PaintLayer;
class UIImage;
}  // namespace Engine

namespace VexoBase::Core::GameTemplates::Coloring {

class ColoringMultipleSprites;

/// Free colouring on the multi-region engine: colour and pattern palettes, the brush and bucket tools, and undo
/// and redo across the parts of the picture. It never ends the game: the data binds a done button.
class ColoringGameManager : public Engine::Component {
public:
    static constexpr std::size_t kMaxUndoLayers = 9;

    Engine::Handle<ColoringMultipleSprites> _coloringManger;
    Engine::Handle<Engine::UIImage> _currentSelected;  // shows the current colour or pattern
    Engine::Handle<Engine::Object> _colorPalette;      // children: a button and a graphic of the paint colour
    Engine::Handle<Engine::Object> _texturePalette;    // children: a button and an image of the pattern
    Engine::Handle<Engine::Button> _brushTool;
    Engine::Handle<Engine::Button> _bucketTool;
    Engine::Handle<Engine::Button> _undoButton;
    Engine::Handle<Engine::Button> _redoButton;

    void OnUndoButtonClick();
    void OnRedoButtonClick();
    /// Loads the active scene again, without the loading cover.
    void ReloadScene();

    /// The layers that undo and redo reach, the most recent last.
    const std::vector<Engine::Handle<Engine::PaintLayer>>& undoStack() const { return _undoStack; }
    const std::vector<Engine::Handle<Engine::PaintLayer>>& redoStack() const { return _redoStack; }

    void Start() override;

    static void Describe(Engine::Type<ColoringGameManager>& type);

private:
    void PickColour(Engine::Object& swatch);
    void PickPattern(Engine::Object& swatch);
    void Pushed(Engine::PaintLayer* layer);

    std::vector<Engine::Handle<Engine::PaintLayer>> _undoStack;
    std::vector<Engine::Handle<Engine::PaintLayer>> _redoStack;
};

}  // namespace VexoBase::Core::GameTemplates::Coloring
