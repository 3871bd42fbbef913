/*
 * Connects the palette, tool, undo and redo buttons to the colouring engine. A picked swatch is
 * written into the engine's `CurrentBrushData` and mirrored in the preview image, while the tool
 * buttons switch the engine's mode. Each press the engine reports adds its layer to the undo
 * stack, and undo and redo move layers between the two stacks. The stacks keep the order of the
 * layers alone: the recorded paint states stay inside the layers, so one layer can stand in a
 * stack several times. The links are made in `Start`, so the fields have to be set by then.
 */
#include "VexoBase/GameTemplates/Coloring/ColoringGameManager.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Painting/PaintLayer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIImage.h"
#include "VexoBase/GameTemplates/Coloring/ColoringMultipleSprites.h"

namespace VexoBase::Core::GameTemplates::Coloring {
namespace {

constexpr glm::vec4 kOpaqueWhite{1, 1, 1, 1};

}  // namespace

void ColoringGameManager::Start() {
    auto owner = lifetime();
    Engine::Handle<ColoringGameManager> self(this);
    // Gives each direct child that has a button a click handler; a missing palette or a child
    // without a button is passed over.
    auto each = [&](Engine::Object* palette, void (ColoringGameManager::*pick)(Engine::Object&)) {
        if (!palette) return;
        for (auto& child : palette->children())
            if (auto* button = child->GetComponent<Engine::Button>()) {
                Engine::Handle<Engine::Object> swatch(child.get());
                // The listener runs long after `Start`, so it keeps handles and tests them on each
                // click; `owner` ties it to this component's lifetime.
                button->onClick.AddListener(
                    [self, swatch, pick] {
                        if (self && swatch) (self.get()->*pick)(*swatch);
                    },
                    owner);
            }
    };
    each(_colorPalette.get(), &ColoringGameManager::PickColour);
    each(_texturePalette.get(), &ColoringGameManager::PickPattern);
    auto tool = [&](Engine::Button* button, bool bucket) {
        if (!button) return;
        button->onClick.AddListener(
            [self, bucket] {
                if (self && self->_coloringManger) self->_coloringManger->SetIsBucketColoring(bucket);
            },
            owner);
    };
    tool(_brushTool.get(), false);
    tool(_bucketTool.get(), true);
    if (_coloringManger)
        _coloringManger->OnPointerDown.AddListener(
            [self](Engine::PaintLayer* layer) {
                if (self) self->Pushed(layer);
            },
            owner);
    if (_undoButton)
        _undoButton->onClick.AddListener(
            [self] {
                if (self) self->OnUndoButtonClick();
            },
            owner);
    if (_redoButton)
        _redoButton->onClick.AddListener(
            [self] {
                if (self) self->OnRedoButtonClick();
            },
            owner);
}

void ColoringGameManager::PickColour(Engine::Object& swatch) {
    auto* graphic = swatch.GetComponent<Engine::Graphic>();
    if (!_coloringManger || !graphic) return;
    BrushData& brush = _coloringManger->CurrentBrushData;
    brush.UsePattern = false;
    brush.BrushColor = graphic->color;
    if (_currentSelected) {
        _currentSelected->color = graphic->color;
        // Removes the pattern of an earlier pick, leaving a plain patch of the colour.
        _currentSelected->sprite = nullptr;
    }
}

void ColoringGameManager::PickPattern(Engine::Object& swatch) {
    auto* image = swatch.GetComponent<Engine::UIImage>();
    if (!_coloringManger || !image) return;
    BrushData& brush = _coloringManger->CurrentBrushData;
    brush.UsePattern = true;
    // White, so that the colour of an earlier pick is not carried into the pattern.
    brush.BrushColor = kOpaqueWhite;
    brush.PatternTexture = image->sprite;
    if (_currentSelected) {
        _currentSelected->color = kOpaqueWhite;
        _currentSelected->sprite = image->sprite;
    }
}

void ColoringGameManager::Pushed(Engine::PaintLayer* layer) {
    if (!layer) return;
    _undoStack.emplace_back(layer);
    // A tenth entry pushes out the oldest, whose paint stays but is no longer reached from here.
    if (_undoStack.size() > kMaxUndoLayers) _undoStack.erase(_undoStack.begin());
}

void ColoringGameManager::OnUndoButtonClick() {
    if (_undoStack.empty()) return;
    Engine::Handle<Engine::PaintLayer> layer = _undoStack.back();
    _undoStack.pop_back();
    // The entry is used up even when its layer is gone, so such a click has no further effect.
    if (!layer) return;
    if (layer->CanUndo()) layer->Undo();
    // Without this test a later redo click could find nothing to bring back.
    if (layer->CanRedo()) _redoStack.push_back(layer);
}

// Mirrors undo with the two stacks swapped.
void ColoringGameManager::OnRedoButtonClick() {
    if (_redoStack.empty()) return;
    Engine::Handle<Engine::PaintLayer> layer = _redoStack.back();
    _redoStack.pop_back();
    if (!layer) return;
    if (layer->CanRedo()) layer->Redo();
    if (layer->CanUndo()) _undoStack.push_back(layer);
}

void ColoringGameManager::ReloadScene() {
    auto& scenes = Engine::Runtime::Current().scenes();
    scenes.Load(scenes.active().buildIndex());
}

void ColoringGameManager::Describe(Engine::Type<ColoringGameManager>& type) {
    type.Field("_coloringManger", &ColoringGameManager::_coloringManger)
        .Field("_currentSelected", &ColoringGameManager::_currentSelected)
        .Field("_colorPalette", &ColoringGameManager::_colorPalette)
        .Field("_texturePalette", &ColoringGameManager::_texturePalette)
        .Field("_brushTool", &ColoringGameManager::_brushTool)
        .Field("_bucketTool", &ColoringGameManager::_bucketTool)
        .Field("_undoButton", &ColoringGameManager::_undoButton)
        .Field("_redoButton", &ColoringGameManager::_redoButton)
        .Operation("OnUndoButtonClick", &ColoringGameManager::OnUndoButtonClick)
        .Operation("OnRedoButtonClick", &ColoringGameManager::OnRedoButtonClick)
        .Operation("ReloadScene", &ColoringGameManager::ReloadScene);
}

}  // namespace VexoBase::Core::GameTemplates::Coloring
