/*
 * Turns pointer events on a box into a drawn line and a match or a miss. A press creates the line
 * and records the box on the shared board, a drag moves the free end, and a release clears that
 * record, looks up the collider under the pointer and reports the result to the board. Hover
 * animations on the other boxes depend on the record, and a missed line is handed to a routine
 * that shrinks and removes it.
 */
#include "VexoBase/GameTemplates/Matching/MatchingGameBox.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Object.h"
#include "VexoBase/GameTemplates/Matching/MatchingMiniGame.h"

namespace VexoBase::GameTemplates::Matching::Scripts {

void MatchingGameBox::Awake() { _camera = Engine::Camera::main(); }

glm::vec3 MatchingGameBox::Connector() const {
    return connectorTransform ? connectorTransform->transform().position() : transform().position();
}

glm::vec3 MatchingGameBox::World(const Engine::PointerEventData& eventData) const {
    // The camera cached in Awake is looked up again if it has gone; with no camera at all the
    // point falls back to the world origin.
    Engine::Camera* camera = _camera ? _camera.get() : Engine::Camera::main();
    glm::vec3 p = camera ? camera->ScreenToWorldPoint(eventData.position, Engine::Screen::size()) : glm::vec3(0);
    // The depth is dropped so that the line's free end lies in the z = 0 plane.
    p.z = 0;
    return p;
}

void MatchingGameBox::Play(const char* state) {
    if (animator) animator->Play(state);
}

void MatchingGameBox::OnPointerDown(Engine::PointerEventData&) {
    auto* board = MatchingMiniGame::Instance();
    if (!_isEnabled || !board || !board->ConnectorPrefab() || !board->ConnectorPrefab()->data) return;
    Engine::Object* line = Engine::Loader::Instantiate(*board->ConnectorPrefab()->data, &board->object(),
                                                       Engine::Loader::DefaultEnvironment());
    _lineRenderer = line->GetComponentInChildren<Engine::LineRenderer>();
    if (_lineRenderer) {
        // Both ends start at the connector, so the line has no length until the first drag. Point
        // 0 stays there and point 1 follows the finger.
        _lineRenderer->SetPositionCount(2);
        _lineRenderer->SetPosition(0, Connector());
        _lineRenderer->SetPosition(1, Connector());
    }
    board->SelectedConnectorId = id;
    board->SelectedBox = this;
    Play(DragAnimationName);
}

void MatchingGameBox::OnDrag(Engine::PointerEventData& eventData) {
    if (_isEnabled && _lineRenderer) _lineRenderer->SetPosition(1, World(eventData));
}

void MatchingGameBox::OnPointerEnter(Engine::PointerEventData&) {
    auto* board = MatchingMiniGame::Instance();
    // A non-empty selected id means a drag is under way. The box it began on is left out, so that
    // its drag animation is not replaced.
    if (board && !board->SelectedConnectorId.empty() && board->SelectedBox.get() != this) Play(HoverAnimationName);
}

void MatchingGameBox::OnPointerExit(Engine::PointerEventData&) {
    auto* board = MatchingMiniGame::Instance();
    if (board && !board->SelectedConnectorId.empty() && board->SelectedBox.get() != this) Play(HoverExitAnimationName);
}

void MatchingGameBox::OnPointerUp(Engine::PointerEventData& eventData) {
    auto* board = MatchingMiniGame::Instance();
    if (board) {
        // The selection is cleared before the enabled check, so hover reactions stop even when
        // this box is already joined.
        board->SelectedConnectorId.clear();
        board->SelectedBox = nullptr;
    }
    if (!_isEnabled || !board) return;
    Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint(glm::vec2(World(eventData)));
    Engine::Log::Info("Hit collider: {}", hit ? hit->object().name() : "");
    // The box's own collider counts as no box, so letting go where the drag began is a miss.
    MatchingGameBox* other =
        hit && &hit->object() != &object() ? hit->object().GetComponent<MatchingGameBox>() : nullptr;
    // A box that is already joined does not match again, even with the same id.
    if (other && other->id == id && other->_isEnabled) {
        Engine::Log::Info("Found matching connector");
        if (_lineRenderer) _lineRenderer->SetPosition(1, other->Connector());
        // Both boxes are switched off before the board raises its events, so listeners already see
        // the pair as joined.
        _isEnabled = false;
        other->_isEnabled = false;
        board->OnCorrectPairMatched();
        Play(CorrectAnimationName);
        other->Play(CorrectAnimationName);
        // Only the handle is dropped: the line object stays in the scene, and the next release
        // cannot retract it.
        _lineRenderer = nullptr;
        return;
    }
    if (other) {
        Engine::Log::Info("Found non-matching connector");
        Play(WrongAnimationName);
        other->Play(WrongAnimationName);
    } else {
        Play(WrongAnimationName);
    }
    board->OnWrongPairMatched();
    // The routine gets its own handle, because the member is cleared next and may hold another
    // line after a new press.
    if (_lineRenderer) StartRoutine(Retract(_lineRenderer));
    _lineRenderer = nullptr;
}

// Moves the free end back by a share of the original length each frame, not by elapsed time. With
// steps of 0.09, t is 0.99 after 11 frames and 1.08 after 12, where the clamp puts the end exactly
// on p0 and the loop stops; the object goes one frame later. The handle is tested after each wait,
// as the line may vanish in between.
Engine::Routine MatchingGameBox::Retract(Engine::Handle<Engine::LineRenderer> line) {
    const glm::vec3 p0 = line->GetPosition(0), p1 = line->GetPosition(1);
    float t = 0;
    do {
        co_await Engine::NextFrame();
        if (!line) co_return;
        t += kRetractStep;
        line->SetPosition(1, p1 + (p0 - p1) * std::min(t, 1.0f));
    } while (t <= 1);
    co_await Engine::NextFrame();
    if (line) Engine::Object::Destroy(&line->object());
}

void MatchingGameBox::Describe(Engine::Type<MatchingGameBox>& type) {
    type.Field("id", &MatchingGameBox::id)
        .Field("connectorTransform", &MatchingGameBox::connectorTransform)
        .Field("animator", &MatchingGameBox::animator)
        .Field("spriteRenderer", &MatchingGameBox::spriteRenderer)
        .Field("boxSpriteRenderer", &MatchingGameBox::boxSpriteRenderer);
}

}  // namespace VexoBase::GameTemplates::Matching::Scripts
