#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket {

/// Weighing: the scale's display shows one fruit of the list at a time and the child puts that fruit on the scale;
/// each right drop flies the fruit onto the pan and turns the needle. What changes the display and ends the game
/// is bound in data.
class WeighingScaleHandler : public Engine::Component {
public:
    static constexpr int kPlacesPerFruit = 4;
    static constexpr float kNeedleStep = 45, kNeedleTime = 0.3f;  // degrees, seconds
    static constexpr float kResetAngle = 0.1f;
    static constexpr float kShowTime = 0.2f, kGrowTime = 0.5f, kMoveTime = 0.5f;  // seconds
    static constexpr int kWeighedOrder = -200;

    SpriteList selectedFruits;
    std::vector<Engine::Handle<Engine::Object>> fruitrefs;  // four a fruit, each with a `Draggable`
    Engine::Handle<Engine::Object> scaleIndicator;          // the needle
    float rotation = 180;                                   // degrees
    Engine::Handle<Engine::SpriteRenderer> displaySprite;
    int _trackingIndex = 0;
    SpriteList _monitorSpriteList;
    std::string _currentSprite;
    std::vector<Engine::Handle<VexoBase::GameUtils::Scripts::Basic::Container>> CounterRefPoint;  // one a fruit
    Engine::Handle<Engine::Object> heightRef;
    Engine::Handle<Engine::SpriteRenderer> displayObject;

    void Awake() override;
    void Start() override;

    void ShowDisplayImage();
    void ChangeDisplayImage();
    void RightAnswer(Engine::Object* objToTween);
    void ScaleIndicator();
    void ResetScaleIndicator();

    static void Describe(Engine::Type<WeighingScaleHandler>& type);

private:
    void FruitPackingSetup();
};

/// A bar that turns a step at a time, as a second needle of the scale.
class ScaleIndicator : public Engine::Component {
public:
    static constexpr float kStep = 45, kTime = 0.5f;  // degrees, seconds
    static constexpr float kReset = -1;

    Engine::Handle<Engine::Object> indicatorBar;

    void RotateIndicatorBar();
    void ResetIndicatorBar();
    float angle() const { return rotation; }

    static void Describe(Engine::Type<ScaleIndicator>& type);

private:
    float rotation = 0;
};

}  // namespace SuperMarket
