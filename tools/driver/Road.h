#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Driver.h"

namespace Engine {
class Object;
}
namespace VexoBase::Core::Scripts {
class MiniGame;
}

namespace Driver {

/// Taps at a point, and drags from one point to another in `steps` moves; each event runs one frame.
void Tap(Driver& driver, glm::vec2 pixels);
void Drag(Driver& driver, glm::vec2 from, glm::vec2 to, int steps = 8);

/// One sequence that the menus reach, and the buttons that lead to it.
struct MenuSequence {
    std::string name;
    std::vector<std::string> games;  // a random position lists its choices joined by "|"
    std::string tile;                // the selection tile's object
    std::string button;              // the sub-selection button's object; empty when the tile opens it
};

/// Reads the menus' data: the selection scene's tiles, the category screens' buttons and the sequences' games.
std::vector<MenuSequence> ReadMenus(App::Application& app);

/// The front-most active object of that name in the loaded scenes, or null.
Engine::Object* FindActive(App::Application& app, const std::string& name);

/// How `play` plays one kind of mini-game: it reads the scene and makes one move with the pointer (a tap, a drag),
/// answering false when it sees nothing to do now.
using PlayStrategy = std::function<bool(VexoBase::Core::Scripts::MiniGame& game, Driver& driver)>;

/// The strategies of the games, by the mini-game's template name or by a component type that its tree carries; a
/// game that none names is played by tapping what can be tapped.
class PlayStrategies {
public:
    static void Register(const std::string& key, PlayStrategy strategy);
    /// The strategy for the game: its name's, else the first whose component type the game carries, else the
    /// generic one.
    static const PlayStrategy& For(VexoBase::Core::Scripts::MiniGame& game);
    static const PlayStrategy& Generic();

private:
    static std::map<std::string, PlayStrategy>& Registry();
};

/// The driver's view of the main road: `list` reads the menus' data, `open` presses the real buttons from wherever
/// the app is until the sequence's first game has begun, and `play` plays the current game by its strategy until the
/// next has begun or the sequence is over, giving up after 300 s of game time.
class MenuSequences : public Sequences {
public:
    std::vector<SequenceInfo> List(Driver& driver) override;
    std::string Open(Driver& driver, const std::string& name) override;
    std::string Play(Driver& driver) override;
    std::optional<std::string> CurrentGame(Driver& driver) override;

    /// Whether touch is blocked now, for the answers.
    static bool TouchBlocked();
};

}  // namespace Driver
