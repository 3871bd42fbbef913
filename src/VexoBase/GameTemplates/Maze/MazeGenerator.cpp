/*
 * Turns pointer events from the tiles into a drawn path, or into authored links, depending on the
 * current mode. A press sets `_startConnecting` and the previous tile, each tile entered
 * afterwards is handled against that previous tile, and the release ends the drag. In Play the
 * previous tile is the head of the path, and `_previousOrientation` remembers the direction it was
 * entered by, so that the next step can choose the piece joining both sides. Tiles keep their own
 * drawn flag, and the path is read back from those flags and the links. `GetCorrectTiles` and
 * `CheckRoute` work on the authored links and flags alone, not on what has been drawn.
 */
#include "VexoBase/GameTemplates/Maze/MazeGenerator.h"

#include <glm/geometric.hpp>
#include <set>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::Core::GameTemplates::Maze {
namespace {

constexpr float kNoLength = 1e-5f;
// Being a squared distance, this allows colours to lie about 1e-5 apart.
constexpr float kSameColour = 1e-10f;  // summed squared channel differences below which colours are equal
constexpr float kSideways = 0.5f;

using Piece = std::shared_ptr<Engine::Sprite> MazeSprites::*;
/// The head's piece by the direction the path leaves by (rows) and the one it came in by (columns), both in the
/// order Top, Bottom, Left, Right; none where the path would turn back.
constexpr Piece kPieces[4][4] = {
    {&MazeSprites::Vertical, nullptr, &MazeSprites::BottomLeft, &MazeSprites::BottomRight},
    {nullptr, &MazeSprites::Vertical, &MazeSprites::TopLeft, &MazeSprites::TopRight},
    {&MazeSprites::TopRight, &MazeSprites::BottomRight, &MazeSprites::Horizontal, nullptr},
    {&MazeSprites::TopLeft, &MazeSprites::BottomLeft, nullptr, &MazeSprites::Horizontal},
};

bool SameColour(glm::vec4 a, glm::vec4 b) {
    const glm::vec4 d = a - b;
    return glm::dot(d, d) < kSameColour;
}

// Gives the first drawn tile of a list, or null when none is drawn. Called on a tile's inlets it
// finds where the path came from; on its outlets, where the path goes on.
MazeTile* OnlyDrawn(const std::vector<Engine::Handle<MazeTile>>& tiles) {
    for (const auto& t : tiles)
        if (t && t->IsTileEnabled()) return t.get();
    return nullptr;
}

}  // namespace

void MazeSprites::Describe(Engine::Record<MazeSprites>& record) {
    record.Field("TopLeft", &MazeSprites::TopLeft)
        .Field("TopRight", &MazeSprites::TopRight)
        .Field("BottomLeft", &MazeSprites::BottomLeft)
        .Field("BottomRight", &MazeSprites::BottomRight)
        .Field("Horizontal", &MazeSprites::Horizontal)
        .Field("Vertical", &MazeSprites::Vertical);
}

void MazeGenerator::Start() {
    // Outside Play, starting means laying out a new grid; the route is not checked, since it is
    // still to be authored.
    if (_currentMode != Mode::Play) {
        BuildGrid();
        return;
    }
    // Drops the listener of an earlier `Start`, so that running it again does not raise the tile
    // events twice per step.
    if (_relayId >= 0) OnTileChanged.RemoveListener(_relayId);
    _relayId = OnTileChanged.AddListener(
        [this](MazeTile*, MazeTile* now) {
            // Steps back raise `OnTileChanged` too, so returning to a correct tile raises
            // `OnCorrectTileEnter` again.
            if (now && now->IsCorrectTile())
                OnCorrectTileEnter(now);
            else
                OnIncorrectTileEnter(now);
        },
        lifetime());
    // A broken route is only logged; the maze can still be played.
    if (std::string wrong = CheckRoute(); !wrong.empty()) Engine::Log::Error("{}: {}", object().name(), wrong);
}

void MazeGenerator::BuildGrid() {
    if (_width == 0 || _height == 0 || _size < kMinTileSize) {
        Engine::Log::Error("Width and Height cannot be zero. And Size cannot be less than 0.5");
        return;
    }
    if (!_mazeParent || !_mazeTilePrefab || !_mazeTilePrefab->data) return;
    // The children are copied to a list of plain pointers first, so the loop that destroys them
    // does not walk a container that may change under it.
    std::vector<Engine::Object*> old;
    for (auto& c : _mazeParent->children()) old.push_back(c.get());
    for (Engine::Object* o : old) Engine::Object::Destroy(o);
    const float pitch = _size + _spacing;
    for (int r = 0; r < _height; ++r)
        for (int c = 0; c < _width; ++c) {
            Engine::Object* made = Engine::Loader::Instantiate(*_mazeTilePrefab->data, _mazeParent.get(),
                                                               Engine::Loader::DefaultEnvironment());
            // Centres the grid on zero, with row 0 at the bottom. For width 3, size 1 and spacing
            // 0.5 the pitch is 1.5 and the columns lie at -1.5, 0 and 1.5; for width 4 and pitch 1
            // they lie at -1.5, -0.5, 0.5 and 1.5.
            made->transform().SetPosition(
                {pitch * ((1.0f - float(_width)) / 2 + float(c)), pitch * ((1.0f - float(_height)) / 2 + float(r)), 0});
            made->transform().SetRotation(glm::quat(1, 0, 0, 0));
            made->transform().SetLocalScale(glm::vec3(_size));
            _mazeTiles.emplace_back(made->GetComponent<MazeTile>());
        }
}

// Gives the side of `from` on which `to` lies. (0, -1.5) becomes (0, -1) and gives Bottom. A
// diagonal such as (1, 1) has y at about 0.71 and counts as Top, and two tiles at the same place
// give Right.
MazeGenerator::Orientation MazeGenerator::GetOrientation(const MazeTile& from, const MazeTile& to) {
    const glm::vec2 delta = glm::vec2(to.transform().position() - from.transform().position());
    const float length = glm::length(delta);
    const glm::vec2 d = length > kNoLength ? delta / length : glm::vec2(0);
    if (d.y > -kSideways && d.y < kSideways) return d.x < -kSideways ? Orientation::Left : Orientation::Right;
    return d.y > kSideways ? Orientation::Top : Orientation::Bottom;
}

const std::shared_ptr<Engine::Sprite>& MazeGenerator::Straight(Orientation o) const {
    return o == Orientation::Top || o == Orientation::Bottom ? _mazeTileTextures.Vertical
                                                             : _mazeTileTextures.Horizontal;
}

void MazeGenerator::Tile_OnPointerDown(MazeTile* tile) {
    if (_mazeCompleteInvoked || !tile) return;
    // Set before the Play checks below, so `head()` names the pressed tile even when the press is
    // refused. Moves act on it only while `_startConnecting` is set.
    _previousTile = tile;
    switch (_currentMode) {
        case Mode::Play: {
            // Raised before the checks, so listeners also hear presses that take up no path.
            OnPointerDown(tile);
            if (!tile->IsStartTile() && !tile->IsTileEnabled()) return;
            if (OnlyDrawn(tile->GetOutlets())) return;  // only the head of the path can be taken up again
            _startConnecting = true;
            // A later head that is taken up again gets the start sprite as well, not just the
            // start tile.
            tile->EnableTile(_startTileTexture, _mazeTileColor);
            // The maze starts once; lifting the finger and going on does not raise the event
            // again.
            if (!_mazeStartInvoked) {
                _mazeStartInvoked = true;
                OnMazeStart(tile);
            }
            return;
        }
        case Mode::Erase:
            _startConnecting = true;
            tile->ClearInletsAndOutlets();
            return;
        case Mode::Draw:
            _startConnecting = true;
            // A tile still in the default colour begins a new path in the next highlight colour;
            // with three colours, index 3 comes round to the first. A tile already coloured passes
            // its own colour on, so a path can be continued in the same colour.
            if (SameColour(tile->CurrentColor(), _defaultColor) && !_highlightColors.empty()) {
                _selectedColor = _highlightColors[std::size_t(_colorIndex) % _highlightColors.size()];
                ++_colorIndex;
            } else {
                _selectedColor = tile->CurrentColor();
            }
            tile->SetColor(_selectedColor);
            return;
    }
    // Every case above returns, so this is reached only when the mode holds a value outside the
    // enum.
    throw std::out_of_range("maze mode");
}

void MazeGenerator::Tile_OnPointerEnter(MazeTile* tile) {
    // Entering the tile that was handled last changes nothing, which also covers the enter event
    // of the pressed tile itself.
    if (_mazeCompleteInvoked || !_startConnecting || !tile || tile == _previousTile.get()) return;
    MazeTile* previous = _previousTile.get();
    switch (_currentMode) {
        case Mode::Play: PlayEnter(*tile); return;
        case Mode::Erase:
            tile->ClearInletsAndOutlets();
            _previousTile = tile;
            return;
        case Mode::Draw:
            // A link is stored on both tiles, and one that already runs the other way is left
            // alone. After dragging A to B, dragging B to A finds A among B's inlets and B among
            // A's outlets, so neither list changes and the link stays A to B.
            if (previous && !previous->HasInlet(tile)) previous->AddOutlets(tile);
            if (previous && !tile->HasOutlet(previous)) tile->AddInlets(previous);
            tile->SetColor(_selectedColor);
            _previousTile = tile;
            return;
    }
    throw std::out_of_range("maze mode");
}

// Handles one step of the finger in Play: onto an undrawn tile the path grows, onto a drawn one it
// may shrink. Any other move is ignored and leaves the head where it was, so the finger can return
// to it and go on.
void MazeGenerator::PlayEnter(MazeTile& tile) {
    MazeTile* head = _previousTile.get();
    if (!head) return;
    if (!tile.IsTileEnabled()) {
        if (!tile.HasInlet(head)) return;  // only along an authored link, in its direction
        // Raised before either tile is redrawn, so listeners still see the path as it was before
        // the step.
        OnTileChanged(head, &tile);
        MazeTile* start = nullptr;
        for (const auto& in : tile.GetInlets())
            if (in && in->IsStartTile()) start = in.get();
        // The first step away from the start needs no joining piece: the start tile keeps its own
        // sprite, and this step sets the first valid `_previousOrientation`.
        if (start) {
            const Orientation o = GetOrientation(*start, tile);
            _previousOrientation = o;
            tile.EnableTile(Straight(o), _mazeTileColor);
        } else {
            MazeTile* from = OnlyDrawn(tile.GetInlets());
            // The table needs the direction into the new tile and the one into the head. If the
            // path ran left into the head and now goes up, row Top and column Left give
            // `BottomLeft`, which joins the right side to the top.
            const Orientation o = GetOrientation(from ? *from : *head, tile);
            // The head's piece joins the side it was entered from to the side the path leaves by.
            const auto member = kPieces[int(o)][int(_previousOrientation)];
            // The table is empty for opposite directions, such as leaving by Top after coming in
            // by Bottom.
            const std::shared_ptr<Engine::Sprite>* piece = member ? &(_mazeTileTextures.*member) : nullptr;
            if (!piece) {
                // Only links that double back produce this; the step stops here.
                Engine::Log::Error("{}: the path cannot turn back on itself at {}", object().name(),
                                   head->object().name());
                return;
            }
            // The head was drawn straight when it was entered, because its exit was not known
            // then; now it gets its final piece. The new tile is drawn straight for the same
            // reason.
            head->EnableTile(*piece, _mazeTileColor);
            tile.EnableTile(Straight(o), _mazeTileColor);
            // May change only after the lookup above, which still needs the direction into the old
            // head.
            _previousOrientation = o;
        }
        _previousTile = &tile;
        // Reaching the end tile completes the maze at once, without waiting for the release. The
        // end sprite replaces the straight piece just set.
        if (tile.IsEndTile()) {
            tile.EnableTile(_endTileTexture, _mazeTileColor);
            Complete(&tile);
        }
        return;
    }
    if (!tile.HasOutlet(head)) return;  // only back onto the tile the head came from
    OnTileChanged(head, &tile);
    // The tile stepped back onto is the head again, so the direction into it is worked out anew;
    // otherwise the next forward step would choose its piece by the direction of the tile just
    // removed. The start tile may have no inlets, and the first step away from it sets the
    // direction anyway.
    if (!tile.GetInlets().empty())
        if (MazeTile* from = OnlyDrawn(tile.GetInlets())) _previousOrientation = GetOrientation(*from, tile);
    head->DisableTile();
    _previousTile = &tile;
}

void MazeGenerator::Tile_OnPointerUp(MazeTile* tile) {
    // A release counts only after an accepted press, so refused presses raise no `OnPointerUp`.
    if (!_startConnecting) return;
    _startConnecting = false;
    if (_currentMode != Mode::Play) return;
    // Listeners get the head of the path, which may be another tile than the one reporting the
    // release.
    OnPointerUp(_previousTile.get());
    // The flag test keeps a maze that `PlayEnter` has already completed from raising its event
    // again.
    if (!_mazeCompleteInvoked && tile && tile->IsEndTile() && OnlyDrawn(tile->GetInlets())) Complete(tile);
}

// The flag is set first, so presses and moves made from inside a listener already find the maze
// complete.
void MazeGenerator::Complete(MazeTile* tile) {
    _mazeCompleteInvoked = true;
    OnMazeComplete(tile);
}

void MazeGenerator::ChangeTool(int tool) {
    if (tool >= 0 && tool <= 2) _currentMode = Mode(tool);
}

void MazeGenerator::ResetMaze() {
    for (auto& t : _mazeTiles)
        if (t) t->DisableTile();
}

// Follows the links from the start, taking the outlet marked correct at each tile. The end tile
// therefore needs that mark too, or the walk stops before it. If several tiles or outlets qualify,
// the last one listed is taken.
std::vector<MazeTile*> MazeGenerator::GetCorrectTiles() const {
    std::vector<MazeTile*> route;
    MazeTile* start = nullptr;
    for (const auto& t : _mazeTiles)
        if (t && t->IsStartTile()) start = t.get();
    std::set<const MazeTile*> seen;
    // `seen` ends the walk at a repeated tile: a route A, B, A gives A and B instead of running
    // forever.
    for (MazeTile* at = start; at && seen.insert(at).second;) {
        route.push_back(at);
        if (at->IsEndTile()) break;
        MazeTile* next = nullptr;
        for (const auto& out : at->GetOutlets())
            if (out && out->IsCorrectTile()) next = out.get();
        at = next;
    }
    return route;
}

// Unlike `GetCorrectTiles`, which makes do with what it finds, this counts the start tiles, end
// tiles and correct outlets and names the first problem. The counts come first, so the walk below
// has exactly one start.
std::string MazeGenerator::CheckRoute() const {
    int starts = 0, ends = 0;
    for (const auto& t : _mazeTiles) {
        if (!t) continue;
        starts += t->IsStartTile() ? 1 : 0;
        ends += t->IsEndTile() ? 1 : 0;
    }
    if (starts != 1) return fmt::format("a maze needs one start tile, this one has {}", starts);
    if (ends != 1) return fmt::format("a maze needs one end tile, this one has {}", ends);
    std::set<const MazeTile*> seen;
    for (const auto& t : _mazeTiles) {
        if (!t || !t->IsStartTile()) continue;
        for (const MazeTile* at = t.get(); at && seen.insert(at).second;) {
            if (at->IsEndTile()) return {};
            const MazeTile* next = nullptr;
            int correct = 0;
            for (const auto& out : at->GetOutlets())
                if (out && out->IsCorrectTile()) next = out.get(), ++correct;
            // Zero correct outlets is a dead end and two or more a fork; the end tile has returned
            // before this, so it needs none.
            if (correct != 1)
                return fmt::format("the correct route forks or stops at {} ({} correct ways on)", at->object().name(),
                                   correct);
            at = next;
        }
    }
    // With one start and one way on from each tile, the walk can get here only by meeting a tile
    // twice.
    return "the correct route runs in a circle and never reaches the end tile";
}

// Registers the events, the authored data and the two operations under the names that data uses.
// The state of a drag, such as the head and the completion flag, is left out.
void MazeGenerator::Describe(Engine::Type<MazeGenerator>& type) {
    type.Event("OnPointerDown", &MazeGenerator::OnPointerDown)
        .Event("OnPointerUp", &MazeGenerator::OnPointerUp)
        .Event("OnMazeStart", &MazeGenerator::OnMazeStart)
        .Event("OnMazeComplete", &MazeGenerator::OnMazeComplete)
        .Event("OnCorrectTileEnter", &MazeGenerator::OnCorrectTileEnter)
        .Event("OnIncorrectTileEnter", &MazeGenerator::OnIncorrectTileEnter)
        .Event("OnTileChanged", &MazeGenerator::OnTileChanged)
        .Field("_mazeTileTextures", &MazeGenerator::_mazeTileTextures)
        .Field("_startTileTexture", &MazeGenerator::_startTileTexture)
        .Field("_endTileTexture", &MazeGenerator::_endTileTexture)
        .Field("_mazeTileColor", &MazeGenerator::_mazeTileColor)
        .Field("_width", &MazeGenerator::_width)
        .Field("_height", &MazeGenerator::_height)
        .Field("_size", &MazeGenerator::_size)
        .Field("_spacing", &MazeGenerator::_spacing)
        .Field("_mazeParent", &MazeGenerator::_mazeParent)
        .Field("_mazeTilePrefab", &MazeGenerator::_mazeTilePrefab)
        .Field("_currentMode", &MazeGenerator::_currentMode)
        .Field("_mazeTiles", &MazeGenerator::_mazeTiles)
        .Field("_defaultColor", &MazeGenerator::_defaultColor)
        .Field("_highlightColors", &MazeGenerator::_highlightColors)
        .Operation("ChangeTool", &MazeGenerator::ChangeTool)
        .Operation("ResetMaze", &MazeGenerator::ResetMaze);
}

}  // namespace VexoBase::Core::GameTemplates::Maze
