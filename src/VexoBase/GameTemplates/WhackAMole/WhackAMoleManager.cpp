/*
 * Shares the holes out among the characters, whose cycles run on their own once Start has launched
 * them. The list of holes in use is the state they have in common: TakeFreePosition adds to it and
 * FreePosition removes from it, so two characters meet in one hole only if it is freed too early.
 */
#include "VexoBase/GameTemplates/WhackAMole/WhackAMoleManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::GameTemplates::WhackAMole {

void WhackAMoleManager::Start() {
    if (_positions.size() < _characters.size())
        Engine::Log::Error("whack-a-mole \"{}\": {} characters but only {} holes; a character waits for a free hole",
                           object().name(), _characters.size(), _positions.size());
    // With no holes at all, every character would ask again each frame without end, so none is
    // started or moved.
    if (_positions.empty()) return;
    for (auto& character : _characters) {
        if (!character) continue;
        character->transform().SetPosition(kHiddenPosition);
        // Must come before StartCycle, whose routine uses the manager without a null test.
        character->Manager = Engine::Handle<WhackAMoleManager>(this);
        character->StartCycle();
    }
}

void WhackAMoleManager::FreePosition(int index) {
    // TakeFreePosition adds only holes that are not listed yet, so erasing one match is enough.
    auto found = std::find(_positionsOccupied.begin(), _positionsOccupied.end(), index);
    if (found != _positionsOccupied.end()) _positionsOccupied.erase(found);
}

int WhackAMoleManager::TakeFreePosition() {
    // Drawing from a list of the free holes needs no second try: with 4 holes and hole 1 in use,
    // the draw is among 0, 2 and 3.
    std::vector<int> free;
    for (int i = 0; i < int(_positions.size()); ++i)
        if (!IsOccupied(i)) free.push_back(i);
    if (free.empty()) return -1;
    int hole = free[size_t(Engine::Random::Shared().Range(0, int(free.size())))];
    // Recorded before returning, so a second character asking in the same frame gets a different
    // hole.
    _positionsOccupied.push_back(hole);
    return hole;
}

bool WhackAMoleManager::IsOccupied(int index) const {
    return std::find(_positionsOccupied.begin(), _positionsOccupied.end(), index) != _positionsOccupied.end();
}

int WhackAMoleManager::SortingOrderOf(int index) const {
    return index >= 0 && index < int(_sortingOrders.size()) ? _sortingOrders[size_t(index)] : 0;
}

// Drawn anew on each call, so the wait before a rise and the time spent up differ from each other
// and between characters.
float WhackAMoleManager::RandomWait() const { return Engine::Random::Shared().Range(_minInterval, _maxInterval); }

void WhackAMoleManager::Describe(Engine::Type<WhackAMoleManager>& type) {
    type.Field("_positions", &WhackAMoleManager::_positions)
        .Field("_sortingOrders", &WhackAMoleManager::_sortingOrders)
        .Field("_characters", &WhackAMoleManager::_characters)
        .Field("_yChange", &WhackAMoleManager::_yChange)
        .Field("_minInterval", &WhackAMoleManager::_minInterval)
        .Field("_maxInterval", &WhackAMoleManager::_maxInterval)
        .Field("_tweenDuration", &WhackAMoleManager::_tweenDuration)
        .Field("_positionsOccupied", &WhackAMoleManager::_positionsOccupied)
        .Operation("FreePosition", &WhackAMoleManager::FreePosition);
}

}  // namespace VexoBase::GameTemplates::WhackAMole
