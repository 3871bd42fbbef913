#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace KidsAppPlugin::Modules::ParentalGate::Scripts {

/// The gate before everything a child should not reach alone. So far it holds its panel and keeps the caller's
/// action without ever running it: the year-of-birth keypad comes with the grown-ups' side.
class ParentalGateHandler : public Engine::Component {
public:
    static constexpr int MinAge = 18;
    static constexpr int MaxAge = 100;

    Engine::Handle<Engine::Object> parentalGate;

    void ShowParentalGate(std::function<void()> onAccessGranted);
    void HideParentalGate();

    void Start() override;

    static void Describe(Engine::Type<ParentalGateHandler>& type) {
        type.Field("parentalGate", &ParentalGateHandler::parentalGate)
            .Operation("HideParentalGate", &ParentalGateHandler::HideParentalGate);
    }

private:
    std::function<void()> _onAccessGranted;
};

}  // namespace KidsAppPlugin::Modules::ParentalGate::Scripts
