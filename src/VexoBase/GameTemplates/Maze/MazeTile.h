#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::Core::GameTemplates::Maze {

class MazeGenerator;

/// One cell of a maze: its links (held twice, as the outlets of one tile and the inlets of the other), its flags and
/// the path piece it shows while it is part of the drawn path. It reports the pointer to the generator on the parent
/// of its parent; the release comes from the tile that took the press.
class MazeTile : public Engine::Component,
                 public Engine::PointerDownHandler,
                 public Engine::PointerUpHandler,
                 public Engine::PointerEnterHandler {
public:
    std::vector<Engine::Handle<MazeTile>> _inlets, _outlets;
    bool _isStartTile = false, _isEndTile = false, _isCorrectTile = false;

    void Start() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;

    /// Appends unless the list holds it already.
    void AddInlets(MazeTile* tile);
    void AddOutlets(MazeTile* tile);
    const std::vector<Engine::Handle<MazeTile>>& GetInlets() const { return _inlets; }
    const std::vector<Engine::Handle<MazeTile>>& GetOutlets() const { return _outlets; }
    bool HasInlet(const MazeTile* tile) const;
    bool HasOutlet(const MazeTile* tile) const;
    /// Empties its own lists (links that others hold to it stay) and takes the default colour back.
    void ClearInletsAndOutlets();
    /// Part of the path: shown in `color`, with `sprite` unless that is empty.
    void EnableTile(const std::shared_ptr<Engine::Sprite>& sprite, glm::vec4 color);
    void DisableTile();
    void SetColor(glm::vec4 color);

    bool IsTileEnabled() const { return _isTileEnabled; }
    bool IsStartTile() const { return _isStartTile; }
    bool IsEndTile() const { return _isEndTile; }
    bool IsCorrectTile() const { return _isCorrectTile; }
    glm::vec4 CurrentColor() const;
    Engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }

    static void Describe(Engine::Type<MazeTile>& type);

private:
    MazeGenerator* Generator();
    /// Takes the generator, the renderer and its colour, once.
    void SetUp();

    Engine::Handle<MazeGenerator> _mazeGenerator;
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;
    glm::vec4 _defaultColor{1};
    bool _isTileEnabled = false;
    bool _started = false;
};

}  // namespace VexoBase::Core::GameTemplates::Maze
