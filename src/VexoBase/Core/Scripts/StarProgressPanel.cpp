/*
 * Shows progress as a row of star pairs. `Rebuild` makes the objects, `Refresh` switches them to
 * match `_currentProgress`, and the public steps change the number and then refresh. Both lists
 * run in step: entry i of each belongs to star i + 1.
 */
#include "VexoBase/Core/Scripts/StarProgressPanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::Core::Scripts {
namespace {

// Without a usable prefab an empty object named "Star" stands in, so callers need no null check
// for that case.
Engine::Object* MakeStar(const std::shared_ptr<Engine::Template>& prefab, Engine::Object* parent) {
    if (prefab && prefab->data)
        return Engine::Loader::Instantiate(*prefab->data, parent, Engine::Loader::DefaultEnvironment());
    return Engine::Object::Create("Star", parent);
}

}  // namespace

void StarProgressPanel::Awake() { ResetProgress(); }

void StarProgressPanel::ResetProgress() {
    Rebuild();
    _currentProgress = 0;
    Refresh();
}

void StarProgressPanel::Rebuild() {
    _built = true;
    _initialStars.clear();
    _completedStars.clear();
    Engine::Object* parent = starsParent.get();
    // With no parent the lists stay empty. With one, its existing children are destroyed before
    // the new row is made, so `starsParent` should hold nothing but stars.
    if (!parent) return;
    while (parent->childCount() > 0) Engine::Object::DestroyImmediate(parent->child(parent->childCount() - 1));
    for (int i = 1; i <= TargetStars; ++i) {
        std::string name = fmt::format("Star {0}", i);
        Engine::Object* empty = MakeStar(initialStarPrefab, parent);
        empty->SetName(name);
        Engine::Object* filled = MakeStar(completedStarPrefab, parent);
        filled->SetName(name);
        filled->SetActive(false);
        _initialStars.emplace_back(empty);
        _completedStars.emplace_back(filled);
    }
}

void StarProgressPanel::Refresh() {
    // Catches a `TargetStars` changed since the last build; progress is kept through the rebuild.
    if (!_built || int(_initialStars.size()) != TargetStars || int(_completedStars.size()) != TargetStars) Rebuild();
    for (int i = 0; i < int(_initialStars.size()); ++i) {
        // With progress 2 of 5, indexes 0 and 1 show the filled star and 2 to 4 the empty one.
        // Destroyed stars are skipped.
        if (auto& empty = _initialStars[size_t(i)]) empty->SetActive(i >= _currentProgress);
        if (auto& filled = _completedStars[size_t(i)]) filled->SetActive(i < _currentProgress);
    }
}

void StarProgressPanel::IncreaseProgress() {
    // The inner `max` keeps the upper bound from falling below the lower one, which `std::clamp`
    // requires, if `TargetStars` is negative.
    _currentProgress = std::clamp(_currentProgress + 1, 0, std::max(0, TargetStars));
    Refresh();
    // The clamp holds progress at the target, so a further increase lands here again. The event
    // comes after the refresh, so listeners find the full row shown.
    if (_currentProgress == TargetStars) onTargetReached();
}

void StarProgressPanel::DecreaseProgress() {
    _currentProgress = std::clamp(_currentProgress - 1, 0, std::max(0, TargetStars));
    Refresh();
}

void StarProgressPanel::Describe(Engine::Type<StarProgressPanel>& type) {
    type.Field("TargetStars", &StarProgressPanel::TargetStars)
        .Event("onTargetReached", &StarProgressPanel::onTargetReached)
        .Field("initialStarPrefab", &StarProgressPanel::initialStarPrefab)
        .Field("completedStarPrefab", &StarProgressPanel::completedStarPrefab)
        .Field("starsParent", &StarProgressPanel::starsParent)
        .Operation("IncreaseProgress", &StarProgressPanel::IncreaseProgress)
        .Operation("DecreaseProgress", &StarProgressPanel::DecreaseProgress)
        .Operation("ResetProgress", &StarProgressPanel::ResetProgress);
}

}  // namespace VexoBase::Core::Scripts
