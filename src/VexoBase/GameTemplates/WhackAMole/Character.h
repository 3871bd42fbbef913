#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::WhackAMole {

class WhackAMoleManager;

/// One character of whack-a-mole, beside a sorting group. Its manager starts its cycle: wait, rise from a free hole,
/// stay up, fall back and free the hole. A tap while fully up hits it once: it stays where it is, leaves the cycle
/// and keeps its hole until the data frees it.
class Character : public Engine::Component {
public:
    bool AcceptInput = false;  // fully up, so a tap hits it
    bool IsClicked = false;    // it was hit; never cleared
    int PositionOccupied = -1;
    Engine::Handle<WhackAMoleManager> Manager;
    Engine::Event<> OnShow, OnHide, OnClick;

    /// Hits the character when it is up and was not hit yet; otherwise does nothing.
    void OnTap();
    /// Gives its hole back to the manager.
    void FreePosition();
    /// Starts the cycle with a wait; the manager calls it once.
    void StartCycle();

    static void Describe(Engine::Type<Character>& type);

private:
    Engine::Routine Show();
    Engine::Routine Hide(int hole);
};

}  // namespace VexoBase::GameTemplates::WhackAMole
