#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameTemplates/Maze/MazeTile.h"

namespace VexoBase::Core::GameTemplates::Maze {

/// The path pieces. A corner is named as a corner of a box: `BottomRight` joins the left side and the top.
struct MazeSprites {
    std::shared_ptr<Engine::Sprite> TopLeft, TopRight, BottomLeft, BottomRight, Horizontal, Vertical;

    static void Describe(Engine::Record<MazeSprites>& record);
};

/// Plays a maze and authors one. In Play mode the finger draws a path from the start tile along the authored links,
/// un-draws it going back, and completes on the end tile; in Draw mode dragging across tiles links them in turn,
/// in Erase mode it clears their links. Completion blocks every later press and move.
class MazeGenerator : public Engine::Component {
public:
    enum class Mode { Draw = 0, Erase = 1, Play = 2 };
    enum class Orientation { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    static constexpr float kMinTileSize = 0.5f;

    Engine::Event<MazeTile*> OnPointerDown, OnPointerUp, OnMazeStart, OnMazeComplete, OnCorrectTileEnter,
        OnIncorrectTileEnter;
    Engine::Event<MazeTile*, MazeTile*> OnTileChanged;
    MazeSprites _mazeTileTextures;
    std::shared_ptr<Engine::Sprite> _startTileTexture, _endTileTexture;
    glm::vec4 _mazeTileColor{1};
    int _width = 0, _height = 0;
    float _size = 1, _spacing = 0;
    Engine::Handle<Engine::Object> _mazeParent;
    std::shared_ptr<Engine::Template> _mazeTilePrefab;
    Mode _currentMode = Mode::Play;
    std::vector<Engine::Handle<MazeTile>> _mazeTiles;
    glm::vec4 _defaultColor{1};
    std::vector<glm::vec4> _highlightColors;
    int _colorIndex = 0;

    void Start() override;

    void Tile_OnPointerDown(MazeTile* tile);
    void Tile_OnPointerUp(MazeTile* tile);
    void Tile_OnPointerEnter(MazeTile* tile);
    /// 0 Draw, 1 Erase, 2 Play; any other value is ignored.
    void ChangeTool(int tool);
    /// Hides every tile; flags, links and the head stay.
    void ResetMaze();
    /// The start tile, each tile's one correct outlet in turn, then the end tile; stops short on broken data.
    std::vector<MazeTile*> GetCorrectTiles() const;
    /// Empty when the maze has one start, one end and a correct route from one to the other, else what is wrong.
    std::string CheckRoute() const;

    static Orientation GetOrientation(const MazeTile& from, const MazeTile& to);
    MazeTile* head() const { return _previousTile.get(); }
    bool complete() const { return _mazeCompleteInvoked; }

    static void Describe(Engine::Type<MazeGenerator>& type);

private:
    void BuildGrid();
    void Complete(MazeTile* tile);
    void PlayEnter(MazeTile& tile);
    const std::shared_ptr<Engine::Sprite>& Straight(Orientation o) const;

    bool _startConnecting = false;
    Engine::Handle<MazeTile> _previousTile;
    glm::vec4 _selectedColor{1};
    bool _mazeStartInvoked = false, _mazeCompleteInvoked = false;
    Orientation _previousOrientation = Orientation::Top;
    int _relayId = -1;
};

}  // namespace VexoBase::Core::GameTemplates::Maze
