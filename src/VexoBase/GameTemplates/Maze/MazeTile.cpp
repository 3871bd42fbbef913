/*
 * Passes a tile's pointer events to its generator, keeps its links and flags, and shows or hides
 * its path piece. Set-up happens on first need, since the generator may use a tile before that
 * tile's `Start` has run. The tile decides nothing about the path: the generator calls back to
 * draw, hide, colour or link it.
 */
#include "VexoBase/GameTemplates/Maze/MazeTile.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/Maze/MazeGenerator.h"

namespace VexoBase::Core::GameTemplates::Maze {
namespace {

// Compares by identity, so asking for null finds an empty handle in the list.
bool Holds(const std::vector<Engine::Handle<MazeTile>>& list, const MazeTile* tile) {
    return std::any_of(list.begin(), list.end(), [tile](const auto& h) { return h.get() == tile; });
}

}  // namespace

void MazeTile::Start() { SetUp(); }

void MazeTile::SetUp() {
    // Runs once: a second pass could take a painted colour for the default one.
    if (_started) return;
    _started = true;
    Engine::Object* parent = object().parent();
    // The generator is looked for exactly two levels up; at any other depth the tile finds none
    // and its pointer events do nothing.
    Engine::Object* maze = parent ? parent->parent() : nullptr;
    _mazeGenerator = maze ? maze->GetComponent<MazeGenerator>() : nullptr;
    _spriteRenderer = object().GetComponent<Engine::SpriteRenderer>();
    // Has to be read before anything paints the tile, which is why the methods that change the
    // colour call `SetUp` first.
    if (_spriteRenderer) _defaultColor = _spriteRenderer->color;
}

MazeGenerator* MazeTile::Generator() {
    SetUp();
    return _mazeGenerator.get();
}

void MazeTile::OnPointerDown(Engine::PointerEventData&) {
    if (auto* g = Generator()) g->Tile_OnPointerDown(this);
}

void MazeTile::OnPointerUp(Engine::PointerEventData&) {
    if (auto* g = Generator()) g->Tile_OnPointerUp(this);
}

void MazeTile::OnPointerEnter(Engine::PointerEventData&) {
    if (auto* g = Generator()) g->Tile_OnPointerEnter(this);
}

bool MazeTile::HasInlet(const MazeTile* tile) const { return Holds(_inlets, tile); }
bool MazeTile::HasOutlet(const MazeTile* tile) const { return Holds(_outlets, tile); }

// Changes this tile's list alone; the other half of the link is for the caller to add.
void MazeTile::AddInlets(MazeTile* tile) {
    if (!HasInlet(tile)) _inlets.emplace_back(tile);
}

void MazeTile::AddOutlets(MazeTile* tile) {
    if (!HasOutlet(tile)) _outlets.emplace_back(tile);
}

void MazeTile::ClearInletsAndOutlets() {
    SetUp();
    _inlets.clear();
    _outlets.clear();
    if (_spriteRenderer) _spriteRenderer->color = _defaultColor;
}

void MazeTile::EnableTile(const std::shared_ptr<Engine::Sprite>& sprite, glm::vec4 color) {
    SetUp();
    // Set even without a renderer, so the path logic works for a tile that shows nothing.
    _isTileEnabled = true;
    if (!_spriteRenderer) return;
    _spriteRenderer->SetEnabled(true);
    _spriteRenderer->color = color;
    if (sprite) _spriteRenderer->sprite = sprite;
}

void MazeTile::DisableTile() {
    SetUp();
    _isTileEnabled = false;
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
}

void MazeTile::SetColor(glm::vec4 color) {
    SetUp();
    if (_spriteRenderer) _spriteRenderer->color = color;
}

// Being const, this does not run `SetUp`; before that has run, or without a renderer, it reports
// white.
glm::vec4 MazeTile::CurrentColor() const { return _spriteRenderer ? glm::vec4(_spriteRenderer->color) : glm::vec4(1); }

// Links and flags are authored data; whether the tile is drawn is state of the running game and is
// not registered.
void MazeTile::Describe(Engine::Type<MazeTile>& type) {
    type.Field("_inlets", &MazeTile::_inlets)
        .Field("_outlets", &MazeTile::_outlets)
        .Field("_isStartTile", &MazeTile::_isStartTile)
        .Field("_isEndTile", &MazeTile::_isEndTile)
        .Field("_isCorrectTile", &MazeTile::_isCorrectTile);
}

}  // namespace VexoBase::Core::GameTemplates::Maze
