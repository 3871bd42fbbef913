#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

/// The UI's event system: it knows the selected element, which a selectable (a button, a toggle, a slider) becomes
/// when pressed. The selection is one for the whole app; it reads as empty once its object is gone.
class EventSystem : public Component {
public:
    /// The first enabled event system, or null.
    static EventSystem* current();

    Object* currentSelectedGameObject() const { return Selected(); }

    static Object* Selected();
    static void Select(Object* o);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Type<EventSystem>& type);
};

}  // namespace Engine
