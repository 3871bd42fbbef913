#pragma once

namespace Driver {

/// How the tracing strategy's finger moves.
enum class TracingFinger {
    Steady,  // along the strokes, lifting only where a stroke does not go on
    Wobbly,  // across the strokes by up to 0.3 units as it goes, lifting once halfway along each long stroke too
};

/// Adds the play strategy of the tracing figures.
void RegisterTracingStrategies();
/// The finger of the tracing strategy from now on; steady until set.
void SetTracingFinger(TracingFinger finger);

}  // namespace Driver
