#pragma once

namespace VexoBase::Core::Scripts {

/// A component on a sequence's root that must be ready before the sequence loads its first game (a theme whose
/// pictures are still loading, say). The runner asks every gate on its object once a frame.
class SequenceGate {
public:
    virtual ~SequenceGate() = default;
    virtual bool SequenceMayStart() const = 0;
};

}  // namespace VexoBase::Core::Scripts
