/*
 * Shuffles positions among a set of objects. Both components gather their targets in `Awake` and
 * share `DealPositions`, which does the moving.
 */
#include "VexoBase/Core/Scripts/PositionShuffler.h"

#include "Library/CustomExtensions.h"
#include "QRV/GameUtils/GameUtils.h"

namespace VexoBase::Core::Scripts {
namespace {

// The positions are copied out before any object moves, as moving one first would lose a place
// still to be dealt. An object may get its own position back.
void DealPositions(const std::vector<Engine::Transform*>& targets) {
    std::vector<glm::vec3> positions;
    for (auto* t : targets) positions.push_back(t->position());
    CustomExtensions::Shuffle(positions);
    for (size_t i = 0; i < targets.size(); ++i) targets[i]->SetPosition(positions[i]);
}

}  // namespace

void PositionShuffler::Awake() {
    // `Shuffle` works on this copy, so later edits to `transforms` have no effect on it.
    _transforms.clear();
    for (auto& t : transforms)
        if (t) _transforms.push_back(t);
    if (shuffleAtAwake) Shuffle();
}

void PositionShuffler::Shuffle() {
    std::vector<Engine::Transform*> targets;
    // Objects destroyed since `Awake` are skipped, and their places are not dealt.
    for (auto& t : _transforms)
        if (t) targets.push_back(&t->transform());
    DealPositions(targets);
}

void PositionShuffler::Describe(Engine::Type<PositionShuffler>& type) {
    type.Field("transforms", &PositionShuffler::transforms)
        .Field("shuffleAtAwake", &PositionShuffler::shuffleAtAwake)
        .Operation("Shuffle", &PositionShuffler::Shuffle);
}

void ChildrenPositionShuffler::Awake() {
    if (!shuffleAtAwake) return;
    // These are plain pointers, which is sound because the shuffle follows at once and is not
    // offered to data.
    _childrenTransforms = QRV::GameUtils::TransformExtension::GetChildren(transform(), true);
    Shuffle();
}

void ChildrenPositionShuffler::Shuffle() { DealPositions(_childrenTransforms); }

void ChildrenPositionShuffler::Describe(Engine::Type<ChildrenPositionShuffler>& type) {
    type.Field("shuffleAtAwake", &ChildrenPositionShuffler::shuffleAtAwake);
}

}  // namespace VexoBase::Core::Scripts
