#pragma once

#include <string>
#include <vector>

#include "Road.h"

namespace Engine {
class Node;
struct LoadEnvironment;
}  // namespace Engine

namespace Driver {

/// The older collect flow, which runs on scenes of its own (its home, its theme choice and its game scene) and
/// counts as one sequence of the menus: its games are those of its flow list.

/// The games of a flow's template (the one that carries the flow's `GameFlowManager`), in play order; empty when it
/// carries none.
std::vector<std::string> CollectFlowGames(const Engine::Node& sequence, const Engine::LoadEnvironment& env);
/// Whether the scene is one of the flow's own.
bool IsCollectScene(const std::string& scene);
/// Whether the flow's switcher holds touch now.
bool CollectTouchBlocked();
/// The flow's current game, or empty when none is being played.
std::string CollectGameName();
/// One press on the way from the flow's home to its first game: the Play button, then a theme (chosen by the seed).
bool OpenCollectStep(App::Application& app, const Pointer& pointer);
/// Plays the flow's current game until the next has begun or the flow is back at its theme choice.
std::string PlayCollectGame(App::Application& app, const Pointer& pointer);

}  // namespace Driver
