#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Driver.h"

namespace Engine {
class Object;
}
namespace VexoBase::Core::Scripts {
class MiniGame;
}

namespace Driver {

class Sequences;

/// The pointer and the clock, as the driver's own commands use them: a strategy and the menus act through these
/// alone, as a child would.
struct Pointer {
    std::function<void(float seconds)> step;
    std::function<void(glm::vec2 pixels)> down;
    std::function<void(glm::vec2 pixels)> move;
    std::function<void()> up;

    void Tap(glm::vec2 pixels) const;
    /// Presses at `from`, moves to `to` in `steps`, and lets go.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8) const;
};

/// One sequence that the menus reach, and the buttons that lead to it.
struct MenuSequence {
    std::string name;
    std::vector<std::string> games;  // a random position lists its choices joined by "|"
    std::string tile;                // the selection tile's object
    std::string button;              // the sub-selection button's object; empty when the tile opens it
    bool flow = false;               // the older collect flow, which runs on scenes of its own
};

/// Reads the menus' data: the selection scene's tiles, the category screens' buttons and the sequences' games.
std::vector<MenuSequence> ReadMenus(App::Application& app);

/// The screen rectangle of an object ([x, y, w, h] pixels from the top left): its collider, else its picture.
inline std::optional<glm::vec4> ScreenRect(Engine::Object& object) { return Driver::ScreenRect(object); }
/// A point of the world (x, y, z 0) as the main camera shows it, in pixels from the top left.
glm::vec2 ScreenPoint(glm::vec2 world);
/// The middle of the object's collider on screen, when a press there reaches the object or a child of it (it is
/// in view, enabled and nothing covers it).
std::optional<glm::vec2> ReachableMiddle(Engine::Object& target);
/// The front-most active object of that name in the loaded scenes, or null.
Engine::Object* FindActive(App::Application& app, const std::string& name);

/// How `play` plays one kind of mini-game: it reads the scene and makes one move with the pointer (a tap, a drag),
/// answering false when it sees nothing to do now.
using PlayStrategy = std::function<bool(VexoBase::Core::Scripts::MiniGame& game, const Pointer& pointer)>;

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

/// `open NAME`: presses the real buttons from wherever the app is until the sequence's first game has begun.
/// Answers an error text, empty on success.
std::string OpenSequence(App::Application& app, const Pointer& pointer, const std::string& name);
/// `play`: plays the current game until the next has begun or the sequence is over; gives up after 300 s of game
/// time. Answers an error text, empty on success.
std::string PlayCurrentGame(App::Application& app, const Pointer& pointer);

/// The current mini-game's name, or empty when there is none or the sequence is over.
std::string CurrentGameName();
/// Whether touch is blocked now.
bool TouchBlocked();

/// Adds the shopping games' strategies to the registry; `MenuSequences` calls it.
void RegisterShoppingStrategies();

/// The menus and games as the driver's `list`, `open` and `play` see them, through the driver's own pointer.
std::unique_ptr<Sequences> MenuSequences();

}  // namespace Driver
