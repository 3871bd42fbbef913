#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameTemplates/WhackAMole/Character.h"

namespace VexoBase::GameTemplates::WhackAMole {

/// Runs whack-a-mole: characters rise from random free holes, stay up a random time and sink again. It has no end
/// of its own; the data binds what a hit does (sounds, a counter, the end of the game) to the characters' events.
/// There should be at least as many holes as characters; when there are fewer, that is logged and a character
/// that finds no free hole waits for one.
class WhackAMoleManager : public Engine::Component {
public:
    static constexpr glm::vec3 kHiddenPosition{0, -100, 0};  // world; out of view

    std::vector<glm::vec3> _positions;  // world positions of the holes, where a character hides
    std::vector<int> _sortingOrders;    // per hole, the sorting order of a character shown there
    std::vector<Engine::Handle<Character>> _characters;
    float _yChange = 1;                        // world units a character rises
    float _minInterval = 1, _maxInterval = 2;  // seconds of the random waits
    float _tweenDuration = 0.3f;               // seconds of a rise or a fall
    std::vector<int> _positionsOccupied;       // holes in use

    void Start() override;

    /// Takes the hole out of the holes in use; a hole not in use is left alone.
    void FreePosition(int index);
    /// A random free hole, now taken; -1 when every hole is in use.
    int TakeFreePosition();
    bool IsOccupied(int index) const;
    /// The sorting order for a character in that hole (0 for a hole without one).
    int SortingOrderOf(int index) const;
    float RandomWait() const;

    static void Describe(Engine::Type<WhackAMoleManager>& type);
};

}  // namespace VexoBase::GameTemplates::WhackAMole
