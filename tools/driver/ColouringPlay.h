#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace Engine {
class Object;
}

namespace Driver {

/// A point on screen where a press goes to `target`, searched from the middle of its collider outwards and away
/// from its outline; nothing when no press reaches it.
std::optional<glm::vec2> SpotOn(Engine::Object& target);

/// Adds the play strategies of the colouring pages: free pages on either engine and colour by number.
void RegisterColouringStrategies();

}  // namespace Driver
