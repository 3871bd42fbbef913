#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on (exactly one unless `allowSwitchOff`).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

    static void Describe(Type<ToggleGroup>& type);

private:
    friend class Toggle;
    void Join(Toggle* t);
    void Leave(Toggle* t);
    /// `t` turned on: the others turn off.
    void TurnedOn(Toggle* t);
    std::vector<Toggle*> toggles_;
};

}  // namespace Engine
