#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace SuperMarket::CollectTheObjects {

/// Judges the goods brought to the cart: a listed one not yet collected ticks its banner entry and flies into the
/// next cart slot; any other goes back to its place with a shake. Once every listed good is in, `onGameComplete`
/// tells the data, which moves the flow on.
class CTOMoveObjectToTarget : public Engine::Component {
public:
    static constexpr float kGrey = 0.7f;
    static constexpr float kRise = 1.5f, kRiseTime = 0.5f, kFlyTime = 0.5f;  // units, seconds
    static constexpr float kShakeTime = 0.7f, kShakeStrength = 10, kShakeRandomness = 20;
    static constexpr int kShakeVibrato = 10;
    static constexpr int kCartOrder = 2;
    static inline const std::string kCartLayer = "Cart";

    std::vector<std::string> tempStringList;
    std::vector<Engine::Handle<Engine::Object>> refList;
    Engine::Handle<Engine::ParticleSystem> _starParticleSystem;
    Engine::Event<> onGameComplete;

    static inline Engine::Handle<CTOMoveObjectToTarget> Instance;

    void Start() override;
    void OnItemClick(std::vector<Engine::Object*> hitObjectsList, Engine::Object* target);

    int index() const { return _index; }
    bool completed() const { return _completed; }

    static void Describe(Engine::Type<CTOMoveObjectToTarget>& type);

private:
    void GoBack(Engine::Object& item);
    void FlyToCart(Engine::Object& item);
    void CheckCompletion();

    int _index = 0;
    bool _copyList = false;
    bool _completed = false;
};

}  // namespace SuperMarket::CollectTheObjects
