/*
 * Runs a colour-by-number picture. `Awake` numbers the areas of all colours in one run of keys,
 * and `Start` makes a button per colour and listens to the colouring component. A press turns the
 * touched layer into a key, compares it with the selected colour's range and sets the brush; a
 * release checks whether the picture is done. `_targetColors` and `_currentColors` share those
 * keys, so the layers' sibling order must match the order of the areas in `_colorData`.
 */
#include "VexoBase/GameTemplates/ColorByNumber/ColorByNumberManager.h"

#include <glm/geometric.hpp>

#include "Engine/Painting/PaintLayer.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"
#include "VexoBase/GameTemplates/Coloring/ColoringMultipleSprites.h"

namespace VexoBase::GameTemplates::ColorByNumber {
namespace {

using Core::GameTemplates::Coloring::ColoringMultipleSprites;

constexpr glm::vec4 kOpaqueWhite{1, 1, 1, 1};
constexpr glm::vec4 kOpaqueBlack{0, 0, 0, 1};
constexpr float kSameColour = 9.9999994e-11f;  // summed squared channel differences below which colours are equal

// The limit applies to the squared distance, so a single channel may differ by just under 0.00001.
bool SameColour(const glm::vec4& a, const glm::vec4& b) {
    const glm::vec4 d = a - b;
    return glm::dot(d, d) < kSameColour;
}

// Gives -1 for an object without a parent; keys start at 0, so the press handler finds no entry
// and ignores it.
int SiblingIndex(const Engine::Object& o) {
    if (!o.parent()) return -1;
    const auto& siblings = o.parent()->children();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &o) return int(i);
    return -1;
}

// The highlight graphic is expected on the button's first child; a button without children has
// none.
Engine::Graphic* HighlightOf(Engine::Object& button) {
    return button.children().empty() ? nullptr : button.children().front()->GetComponent<Engine::Graphic>();
}

}  // namespace

void ColorByNumberManager::Awake() {
    _coloringManager = object().GetComponentInChildren<ColoringMultipleSprites>();
    if (_coloringManager) _coloringManager->UseFixedPoints = true;
    _areasColored.assign(_colorData.size(), 0);
    int key = 0;
    for (std::size_t c = 0; c < _colorData.size(); ++c) {
        for (const auto& marker : _colorData[c].ColorAreas) {
            if (_coloringManager && marker)
                _coloringManager->Points.push_back(glm::vec2(marker->transform().position()));
            _targetColors[key] = _colorData[c].Color;
            _currentColors[key] = kOpaqueWhite;
            // The count runs on across colours: with 3 and 2 areas, the first colour has keys 0 to
            // 2 and the second 3 and 4.
            ++key;
        }
        // Lets the copy in `_currentData` find its own counter and button again.
        _colorData[c].Index = int(c);
    }
}

void ColorByNumberManager::Start() {
    auto owner = lifetime();
    Engine::Handle<ColorByNumberManager> self(this);
    for (std::size_t i = 0; i < _colorData.size(); ++i) {
        Data& colour = _colorData[i];
        Engine::Object* button =
            _button ? Engine::Loader::Copy(*_button, _buttonParent.get(), Engine::Loader::DefaultEnvironment())
                    : nullptr;
        if (button) {
            button->SetActive(true);
            if (auto* label = button->GetComponentInChildren<Engine::Text>()) label->text = colour.Number;
            if (auto* image = button->GetComponent<Engine::Graphic>()) image->color = colour.Color;
        }
        // The address is a colour's first key: areas of 3, 2 and 4 put the second colour at 3 and
        // the third at 5. It builds on the previous entry, so the loop must run in order.
        if (i > 0) colour.Address = _colorData[i - 1].Address + int(_colorData[i - 1].ColorAreas.size());
        // The first colour starts out selected; this marks its button to match `_currentData`, set
        // at the end.
        if (i == 0 && button)
            if (Engine::Graphic* highlight = HighlightOf(*button)) {
                _highlight = highlight;
                highlight->color = kOpaqueBlack;
            }
        if (button)
            if (auto* clickable = button->GetComponent<Engine::Button>())
                clickable->onClick.AddListener(
                    [self, i] {
                        if (self) self->SelectColor(int(i));
                    },
                    owner);
        // Added even when null, so that button and colour indexes stay the same.
        _buttons.emplace_back(button);
    }
    if (_coloringManager) {
        _coloringManager->OnPointerDown.AddListener(
            [self](Engine::PaintLayer* layer) {
                if (self) self->OnPointerDown(layer);
            },
            owner);
        _coloringManager->OnPointerUp.AddListener(
            [self](Engine::PaintLayer*) {
                if (self) self->CheckComplete();
            },
            owner);
    }
    // Taken after the loop because this is a copy and would miss addresses set later.
    if (!_colorData.empty()) _currentData = _colorData.front();
}

void ColorByNumberManager::SelectColor(int index) {
    if (index < 0 || index >= int(_colorData.size())) return;
    // The old highlight is cleared before the new one is set, so choosing the selected colour
    // again leaves it marked.
    if (_highlight) _highlight->color = kOpaqueWhite;
    Engine::Object* button = _buttons[std::size_t(index)].get();
    Engine::Graphic* highlight = button ? HighlightOf(*button) : nullptr;
    _highlight = highlight;
    if (highlight) highlight->color = kOpaqueBlack;
    _currentData = _colorData[std::size_t(index)];
}

void ColorByNumberManager::OnPointerDown(Engine::PaintLayer* layer) {
    if (!layer || !_coloringManager) return;
    const int key = SiblingIndex(layer->object());
    // The offset within the selected colour's areas. With address 3 and 2 areas, key 4 gives 1 and
    // fits, while key 2 gives -1 and key 5 gives 2, both wrong.
    const int d = key - _currentData.Address;
    auto current = _currentColors.find(key);
    if (current == _currentColors.end()) return;
    if (d < 0 || d >= int(_currentData.ColorAreas.size())) {
        // A wrong area is painted in the colour it already has, white at first, so the stroke
        // leaves its look unchanged.
        _coloringManager->CurrentBrushData.BrushColor = current->second;
        _coloringManager->FillSpeed = kIncorrectFillSpeed;
        OnIncorrectColor();
        return;
    }
    if (const auto& marker = _currentData.ColorAreas[std::size_t(d)]) marker->SetActive(false);
    _coloringManager->CurrentBrushData.BrushColor = _currentData.Color;
    const glm::vec4 target = _targetColors[key];
    // An area that already has its colour is not counted again, so repeated presses cannot retire
    // the button early.
    if (!SameColour(current->second, target)) {
        const std::size_t index = std::size_t(_currentData.Index);
        // The last area of a colour hides its button, as nothing is left to paint with it.
        if (++_areasColored[index] == int(_currentData.ColorAreas.size()))
            if (const auto& button = _buttons[index]) button->SetActive(false);
    }
    // The area counts as done from the press, without waiting for the fill to finish.
    current->second = target;
    _coloringManager->FillSpeed = kCorrectFillSpeed;
    OnCorrectColor();
}

void ColorByNumberManager::CheckComplete() {
    // Exact comparison works because finished entries are copied from the targets. The flag is set
    // before the event, so later releases do not raise it again.
    if (_gameCompleteInvoked || _currentColors != _targetColors) return;
    _gameCompleteInvoked = true;
    OnGameComplete();
}

// `SelectColor` is open to data as well as to the buttons, so its index can come from outside the
// loop in `Start`.
void ColorByNumberManager::Describe(Engine::Type<ColorByNumberManager>& type) {
    type.Field("_colorData", &ColorByNumberManager::_colorData)
        .Field("_button", &ColorByNumberManager::_button)
        .Field("_buttonParent", &ColorByNumberManager::_buttonParent)
        .Event("OnCorrectColor", &ColorByNumberManager::OnCorrectColor)
        .Event("OnIncorrectColor", &ColorByNumberManager::OnIncorrectColor)
        .Event("OnGameComplete", &ColorByNumberManager::OnGameComplete)
        .Operation("SelectColor", &ColorByNumberManager::SelectColor);
}

}  // namespace VexoBase::GameTemplates::ColorByNumber
