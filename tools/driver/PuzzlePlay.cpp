#include "PuzzlePlay.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/TweenManager.h"
#include "Road.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/GameTemplates/ConnectTheDots/CTDHandler.h"
#include "VexoBase/GameTemplates/JigsawPuzzleParts/JigsawPuzzlePartsManager.h"
#include "VexoBase/GameTemplates/JigsawPuzzleRandom/JigsawRandomGameManager.h"
#include "VexoBase/GameTemplates/Matching/MatchingMiniGame.h"
#include "VexoBase/GameTemplates/Maze/MazeGameManager.h"
#include "VexoBase/GameTemplates/SlidePuzzle/SlidePuzzleManager.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace Driver {
namespace {

using VexoBase::Core::GameTemplates::JigsawPuzzleParts::JigsawPuzzlePartsManager;
using VexoBase::Core::GameTemplates::JigsawPuzzleRandom::JigsawRandomGameManager;
using VexoBase::Core::GameTemplates::Maze::MazeGameManager;
using VexoBase::Core::GameTemplates::SlidePuzzle::SlidePuzzleManager;
using VexoBase::Core::Scripts::MiniGame;
using VexoBase::GameTemplates::ConnectTheDots::Scripts::CTDHandler;
using VexoBase::GameTemplates::Matching::Scripts::MatchingGameBox;
using VexoBase::GameTemplates::Matching::Scripts::MatchingMiniGame;
using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

constexpr int kDragSteps = 10;      // frames of the pen's way from one dot to the next
constexpr float kRestOnDot = 0.4f;  // seconds the pen rests on a dot before the finger lifts
constexpr int kStepsPerTile = 4;    // frames of the finger's way from one maze tile to the next
constexpr float kPoppedIn = 0.01f;  // how near its own size a maze must be before the finger goes on it
constexpr float kSettled = 0.01f;   // units or scale a jigsaw piece may still be from where it waits

glm::vec2 ToScreen(glm::vec3 world) {
    Engine::Camera* camera = Engine::Camera::main();
    return camera ? camera->WorldToScreenPoint(world, Engine::Screen::size()) : glm::vec2(0);
}

/// Presses at `from`, moves to `to`, rests there and lets go.
void DragAndRest(glm::vec2 from, glm::vec2 to, const Pointer& pointer) {
    pointer.down(from);
    for (int i = 1; i <= kDragSteps; ++i) {
        pointer.step(1.0f / 60.0f);
        pointer.move(from + (to - from) * (float(i) / kDragSteps));
    }
    pointer.step(kRestOnDot);
    pointer.up();
}

/// Connect the dots: drags the pen from where it is to the next dot and rests there until it connects.
bool PlayConnectTheDots(MiniGame& game, const Pointer& pointer) {
    auto* board = game.object().GetComponentInChildren<CTDHandler>();
    if (!board || !board->pen() || !board->pen()->isDraggable) return false;
    const int next = board->currentDotIndex();
    if (next >= board->dotsCount()) return false;
    DragAndRest(ToScreen(board->pen()->transform().position()),
                ToScreen(board->dots()[std::size_t(next)]->transform().position()), pointer);
    return true;
}

/// A maze: once it has popped in, one stroke along the correct route to the end. A path already drawn is taken up
/// at its head and walked back to where it leaves the route, as only the head may be taken up.
bool PlayMaze(MazeGameManager& manager, const Pointer& pointer) {
    auto* maze = manager.generator();
    if (!maze || maze->complete()) return false;
    const auto route = maze->GetCorrectTiles();
    if (route.size() < 2 || std::abs(route[0]->transform().lossyScale().x - 1) > kPoppedIn) return false;
    using MazeTile = std::remove_pointer_t<decltype(route)::value_type>;
    std::vector<MazeTile*> drawn{route[0]};
    for (bool more = true; more;) {
        more = false;
        for (const auto& out : drawn.back()->GetOutlets())
            if (out && out->IsTileEnabled() && std::find(drawn.begin(), drawn.end(), out.get()) == drawn.end()) {
                drawn.push_back(out.get());
                more = true;
                break;
            }
    }
    std::size_t shared = 1;
    while (shared < drawn.size() && shared < route.size() && drawn[shared] == route[shared]) ++shared;
    std::vector<MazeTile*> stroke(drawn.rbegin(), drawn.rend() - std::ptrdiff_t(shared - 1));
    stroke.insert(stroke.end(), route.begin() + std::ptrdiff_t(shared), route.end());
    glm::vec2 at = ToScreen(stroke[0]->transform().position());
    pointer.down(at);
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const glm::vec2 to = ToScreen(stroke[i]->transform().position());
        for (int s = 1; s <= kStepsPerTile; ++s) {
            pointer.step(1.0f / 60.0f);
            pointer.move(at + (to - at) * (float(s) / kStepsPerTile));
        }
        at = to;
    }
    pointer.up();
    return true;
}

void DragBetween(glm::vec3 from, glm::vec3 to, const Pointer& pointer) {
    const glm::vec2 a = ToScreen(from), b = ToScreen(to);
    pointer.down(a);
    for (int i = 1; i <= kDragSteps; ++i) {
        pointer.step(1.0f / 60.0f);
        pointer.move(a + (b - a) * (float(i) / kDragSteps));
    }
    pointer.up();
}

/// Matching: first one line to a wrong box, which is refused, while one is left to choose; then each left box to
/// its partner.
bool PlayMatching(MiniGame& game, const Pointer& pointer) {
    auto* board = game.object().GetComponent<MatchingMiniGame>();
    if (!board || !board->AllDataLoaded) return false;
    static Engine::Handle<MiniGame> triedWrong;
    for (bool wrong : {triedWrong.get() != &game, false}) {
        for (auto& left : board->LeftColumnBoxes) {
            if (!left || !left->isEnabled()) continue;
            for (auto& right : board->RightColumnBoxes) {
                if (!right || !right->isEnabled() || (right->id != left->id) != wrong) continue;
                triedWrong = Engine::Handle<MiniGame>(&game);
                DragBetween(left->transform().position(), right->transform().position(), pointer);
                return true;
            }
        }
    }
    return false;
}

/// A slide puzzle: the strip that belongs in the first slot out of order goes there.
bool PlaySlidePuzzle(MiniGame& game, const Pointer& pointer) {
    auto* puzzle = game.object().GetComponent<SlidePuzzleManager>();
    if (!puzzle || puzzle->solved()) return false;
    for (int slot = 0; slot < SlidePuzzleManager::kSlots; ++slot) {
        if (puzzle->stripInSlot()[std::size_t(slot)] == slot) continue;
        Engine::Object* strip = puzzle->_draggables[std::size_t(slot)].get();
        auto* draggable = strip ? strip->GetComponent<VexoBase::GameUtils::Scripts::Basic::Draggable>() : nullptr;
        if (!draggable || !draggable->isDraggable) return false;
        DragAndRest(ToScreen(strip->transform().position()),
                    ToScreen(SlidePuzzleManager::_positions[std::size_t(slot)]), pointer);
        return true;
    }
    return false;
}

/// Whether a jigsaw piece waits to be taken: the game has begun, and the piece is draggable, not held, not moving
/// or growing (nor about to) and where it waits.
bool Waiting(MiniGame& game, const Draggable& piece, glm::vec3 localPosition, glm::vec3 localScale) {
    const Engine::Transform& t = piece.transform();
    return game.hasBegun() && piece.isDraggable && !piece.IsPointerDown() &&
           !Engine::Tweens::Manager().IsTweening(&t) && glm::length(t.localPosition() - localPosition) < kSettled &&
           glm::length(t.localScale() - localScale) < kSettled;
}

/// The first wrong move of each jigsaw, so that its refusal is seen once before the puzzle is finished.
bool FirstMoveOf(MiniGame& game) {
    static Engine::Handle<MiniGame> triedWrong;
    if (triedWrong.get() == &game) return false;
    triedWrong = Engine::Handle<MiniGame>(&game);
    return true;
}

/// A jigsaw whose pieces slide in: once they have, one piece to a wrong place (it goes back), then each piece to
/// its own place.
bool PlayJigsawRandom(MiniGame& game, const Pointer& pointer) {
    auto* jigsaw = game.object().GetComponent<JigsawRandomGameManager>();
    if (!jigsaw || jigsaw->complete()) return false;
    const auto& pieces = jigsaw->pieces();
    const auto& targets = jigsaw->targets();
    for (std::size_t i = 0; i < pieces.size() && i < targets.size(); ++i) {
        const Draggable* piece = pieces[i].get();
        const Container* target = targets[i].get();
        if (!piece || !target || !target->acceptObjects) continue;
        if (!Waiting(game, *piece, glm::vec3(0, 0, piece->transform().localPosition().z),
                     piece->transform().localScale()))
            return false;
        const std::size_t to = FirstMoveOf(game) && targets.size() > 1 ? (i + 1) % targets.size() : i;
        DragAndRest(ToScreen(piece->transform().position()), ToScreen(targets[to]->transform().position()), pointer);
        return true;
    }
    return false;
}

/// A jigsaw of parts: once they have popped in, one part to a wrong slot (it goes back), then each to its own.
bool PlayJigsawParts(MiniGame& game, const Pointer& pointer) {
    auto* jigsaw = game.object().GetComponent<JigsawPuzzlePartsManager>();
    if (!jigsaw || jigsaw->finished() || !jigsaw->_splitArea) return false;
    std::vector<Engine::Object*> slots;
    for (const auto& child : jigsaw->_splitArea->object().children())
        if (child->GetComponent<Container>()) slots.push_back(child.get());
    for (std::size_t i = 0; i < jigsaw->_parts.size() && i < jigsaw->_partsData.size(); ++i) {
        Engine::Object* part = jigsaw->_parts[i].get();
        auto* draggable = part ? part->GetComponent<Draggable>() : nullptr;
        // A placed part has left the split area for its slot.
        if (!draggable || part->parent() != &jigsaw->_splitArea->object()) continue;
        const auto& data = jigsaw->_partsData[i];
        if (i >= slots.size() || !Waiting(game, *draggable, data.LocalPosition, data.LocalScale)) return false;
        const std::size_t to = FirstMoveOf(game) && slots.size() > 1 ? (i + 1) % slots.size() : i;
        DragAndRest(ToScreen(part->transform().position()), ToScreen(slots[to]->transform().position()), pointer);
        return true;
    }
    return false;
}

}  // namespace

void RegisterPuzzleStrategies() {
    PlayStrategies::Register("VexoBase.GameTemplates.ConnectTheDots.Scripts.CTDHandler", PlayConnectTheDots);
    PlayStrategies::Register("VexoBase.GameTemplates.Matching.Scripts.MatchingMiniGame", PlayMatching);
    PlayStrategies::Register("VexoBase.Core.GameTemplates.SlidePuzzle.SlidePuzzleManager", PlaySlidePuzzle);
    PlayStrategies::Register("VexoBase.Core.GameTemplates.JigsawPuzzleRandom.JigsawRandomGameManager",
                             PlayJigsawRandom);
    PlayStrategies::Register("VexoBase.Core.GameTemplates.JigsawPuzzleParts.JigsawPuzzlePartsManager", PlayJigsawParts);
    PlayStrategies::Register("VexoBase.Core.GameTemplates.Maze.MazeGameManager",
                             [](MiniGame& game, const Pointer& pointer) {
                                 auto* manager = game.object().GetComponent<MazeGameManager>();
                                 return manager && PlayMaze(*manager, pointer);
                             });
}

}  // namespace Driver
