#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Ductra {
class TraceInput;
}

namespace VexoBase::Core::GameTemplates::Tracing {

/// The hand that shows the first move of a tracing game: it slides its object from the brush along the start of the
/// stroke to trace, over and over, until the data switches it off (on the first stroke start).
class TracingHint : public Engine::Component {
public:
    Engine::Handle<Ductra::TraceInput> _traceInput;
    float distance = 1.6f;  // units along the stroke
    float period = 1.4f;    // seconds a pass, the last fifth resting at the brush

    void Update() override;

    static void Describe(Engine::Type<TracingHint>& type);

private:
    float time_ = 0;
};

}  // namespace VexoBase::Core::GameTemplates::Tracing
