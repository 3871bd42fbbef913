#pragma once

#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameUtils::Scripts::Basic {
class Container;
class Draggable;
}  // namespace VexoBase::GameUtils::Scripts::Basic

namespace VexoBase::Core::GameTemplates::JigsawPuzzleRandom {

/// A jigsaw whose pieces slide in beside the picture. On its own object it expects a `Counter`, a sprite renderer
/// with the whole picture (faint until the end) and a `MiniGame`; below it the pieces (`Draggable`) and their
/// targets (`Container`), the i-th target in child order belonging to the i-th piece and carrying a sprite renderer
/// with that piece's outline, hidden until the piece is held. Every piece dropped on its target is counted; with
/// all targets filled the whole picture shows and the game ends 2 s later.
///
/// A target that has taken its piece takes no other and the piece stays put, so every target ends with exactly one
/// piece, and a refused drop only sends its piece back.
class JigsawRandomGameManager : public Engine::Component {
public:
    static constexpr float kHiddenX = 2.25f;        // local x of a piece before it slides in
    static constexpr float kHideDelay = 0.1f;       // seconds after start
    static constexpr float kEnterDuration = 0.66f;  // seconds
    static constexpr float kEnterDelay = 1;         // seconds before the first piece slides in
    static constexpr float kEnterStagger = 0.2f;    // seconds between pieces
    static constexpr float kEndDelay = 2;           // seconds

    void Start() override;
    /// The entry: each piece slides to its place, one after another, and can be taken once there. Bound to the
    /// mini-game's `onGameInit`.
    void OnGameInit();

    /// The pieces and their targets in child order, as found at start.
    const std::vector<Engine::Handle<GameUtils::Scripts::Basic::Draggable>>& pieces() const { return _pieces; }
    const std::vector<Engine::Handle<GameUtils::Scripts::Basic::Container>>& targets() const { return _targets; }
    bool complete() const { return _complete; }

    static void Describe(Engine::Type<JigsawRandomGameManager>& type);

private:
    void ShowOutline(std::size_t i, bool shown);
    void OnPlaced(GameUtils::Scripts::Basic::Container& target, Engine::Object* piece);
    void OnAllPlaced();

    std::vector<Engine::Handle<GameUtils::Scripts::Basic::Draggable>> _pieces;
    std::vector<Engine::Handle<GameUtils::Scripts::Basic::Container>> _targets;
    bool _complete = false;
};

}  // namespace VexoBase::Core::GameTemplates::JigsawPuzzleRandom
