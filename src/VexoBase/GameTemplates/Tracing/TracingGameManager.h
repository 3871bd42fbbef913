#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Ductra {
class Geometry;
class TraceInput;
}  // namespace Ductra

namespace VexoBase::Core::GameTemplates::Tracing {

/// The tracing mini-game's template component: relays the tracing's events to scene events that the game's data
/// binds (its end to `OnTraceComplete`).
class TracingGameManager : public Engine::Component {
public:
    Engine::Event<> OnTraceStart;  // the first stroke start of this component's life
    Engine::Event<> OnTraceComplete;
    Engine::Event<> OnPointerDown;  // every later stroke start
    Engine::Event<> OnPointerUp;
    Engine::Handle<Ductra::TraceInput> _traceInput;

    /// Bound to the brush's press: no break while the brush is held.
    void BrushObject_OnPointerDown();
    /// Bound to the brush's release: the next move breaks unless the finger stands on the brush.
    void BrushObject_OnPointerUp();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Engine::Type<TracingGameManager>& type);

private:
    void Unsubscribe();

    bool _isFirstClick = true;
    Engine::Handle<Ductra::TraceInput> subscribed_;
    int startListener_ = 0, cancelListener_ = 0, completeListener_ = 0;
};

}  // namespace VexoBase::Core::GameTemplates::Tracing
