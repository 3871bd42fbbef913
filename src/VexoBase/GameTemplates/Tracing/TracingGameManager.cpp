/*
 * Relays three events of a trace input to this component's own events while it is enabled, and
 * changes that input's break range as the brush is pressed and released. OnEnable subscribes and
 * stores both the input and the three listener numbers; Unsubscribe needs exactly these to undo
 * it, and runs on disabling as well as before each new subscription.
 */
#include "VexoBase/GameTemplates/Tracing/TracingGameManager.h"

#include "Ductra/TraceInput.h"

namespace VexoBase::Core::GameTemplates::Tracing {

void TracingGameManager::BrushObject_OnPointerDown() {
    if (_traceInput) _traceInput->BreakRange = Ductra::TraceInput::NoBreak;
}

void TracingGameManager::BrushObject_OnPointerUp() {
    if (_traceInput) _traceInput->BreakRange = 0;
}

void TracingGameManager::OnEnable() {
    // Drops any earlier subscription first, so that enabling twice in a row does not relay each
    // event twice.
    Unsubscribe();
    if (!_traceInput) return;
    // Kept apart from `_traceInput`, a public field that may point to another input by the time
    // the listeners have to be removed.
    subscribed_ = _traceInput;
    startListener_ = _traceInput->OnGeometryStart.AddListener(
        [this](Ductra::Geometry*) {
            if (_isFirstClick) {
                _isFirstClick = false;  // never set back: once per life, across disabling too
                OnTraceStart();
            } else {
                OnPointerDown();
            }
        },
        lifetime());
    cancelListener_ =
        _traceInput->OnGeometryCancel.AddListener([this](Ductra::Geometry*) { OnPointerUp(); }, lifetime());
    completeListener_ =
        _traceInput->OnAllGeometryFinish.AddListener([this](Ductra::Geometry*) { OnTraceComplete(); }, lifetime());
}

void TracingGameManager::OnDisable() { Unsubscribe(); }

void TracingGameManager::Unsubscribe() {
    // Null once unsubscribed, so a second call does nothing.
    if (Ductra::TraceInput* input = subscribed_.get()) {
        input->OnGeometryStart.RemoveListener(startListener_);
        input->OnGeometryCancel.RemoveListener(cancelListener_);
        input->OnAllGeometryFinish.RemoveListener(completeListener_);
    }
    subscribed_ = nullptr;
}

void TracingGameManager::Describe(Engine::Type<TracingGameManager>& type) {
    type.Field("_traceInput", &TracingGameManager::_traceInput)
        .Event("OnTraceStart", &TracingGameManager::OnTraceStart)
        .Event("OnTraceComplete", &TracingGameManager::OnTraceComplete)
        .Event("OnPointerDown", &TracingGameManager::OnPointerDown)
        .Event("OnPointerUp", &TracingGameManager::OnPointerUp)
        .Operation("BrushObject_OnPointerDown", &TracingGameManager::BrushObject_OnPointerDown)
        .Operation("BrushObject_OnPointerUp", &TracingGameManager::BrushObject_OnPointerUp);
}

}  // namespace VexoBase::Core::GameTemplates::Tracing
