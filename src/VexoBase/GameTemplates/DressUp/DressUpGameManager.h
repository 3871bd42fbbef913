#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::GameTemplates::DressUp {

/// Dresses a figure in four stages: hat, top, bottom and shoes. In each stage a stand slides in with one clothing
/// icon; the child drags it onto the figure, the clothing shows on the figure with a burst, the stand slides out and
/// the next stage begins. After the shoes `OnGameComplete` is raised; the data binds it to the game's end.
///
/// The stands: `_clothStand` holds the hat's icon on its first child and slides along x; `_hanger` holds the top's
/// and the bottom's on its first and second child and slides along y; `_shoeRack` holds the shoes' on its first
/// child and slides along x. Each stage's drop target and icon are made when the stage begins, under the stage's
/// position and icon parent. A stand without the child that a stage needs is logged as an error naming the game and
/// the stand, and that stage is skipped.
class DressUpGameManager : public Engine::Component {
public:
    static constexpr float kStandOffset = 5;       // units a stand waits out of view, along its axis
    static constexpr float kSlideDuration = 0.5f;  // seconds of a stand's slide in or out
    static constexpr float kHideDuration = 0.0001f;

    enum class Axis { X, Y };

    std::shared_ptr<Engine::Sprite> _hatIcon;
    std::vector<Engine::Handle<Engine::Object>> _hatParts;
    Engine::Handle<Engine::Object> _hatPosition;
    float _hatDelay = 0;  // seconds before the stand slides in
    std::shared_ptr<Engine::Sprite> _topIcon;
    std::vector<Engine::Handle<Engine::Object>> _topParts;
    Engine::Handle<Engine::Object> _topPosition;
    float _topDelay = 0;
    std::shared_ptr<Engine::Sprite> _bottomIcon;
    std::vector<Engine::Handle<Engine::Object>> _bottomParts;
    Engine::Handle<Engine::Object> _bottomPosition;
    float _bottomDelay = 0;
    std::shared_ptr<Engine::Sprite> _shoesIcon;
    std::vector<Engine::Handle<Engine::Object>> _shoesParts;
    Engine::Handle<Engine::Object> _shoesPosition;
    float _shoesDelay = 0;
    Engine::Handle<Engine::ParticleSystem> _particleEffect;
    Engine::Event<> OnHatPlaced, OnTopPlaced, OnBottomPlaced, OnShoesPlaced;
    Engine::Event<> OnGameComplete;
    Engine::Handle<Engine::Object> _clothStand;
    Engine::Handle<Engine::Object> _hanger;
    Engine::Handle<Engine::Object> _shoeRack;

    /// Moves the three stands out of view.
    void Start() override;
    /// Begins the hat's stage.
    void OnGameInit();

    /// The stage now running (0 hat to 3 shoes), 4 once complete, -1 before `OnGameInit`.
    int CurrentStage() const { return _stage; }

    static void Describe(Engine::Type<DressUpGameManager>& type);

private:
    struct Stage {
        std::string tag;
        std::shared_ptr<Engine::Sprite> icon;
        std::vector<Engine::Handle<Engine::Object>>* parts;
        Engine::Object* position;
        Engine::Object* iconParent;
        Engine::Object* stand;
        Axis axis;
        float delay;
        Engine::Event<>* placed;
    };

    Stage StageAt(int index);
    void BeginStage(int index);
    void Place(int index, Engine::Object* icon);
    void CompleteStage(int index);

    int _stage = -1;
};

}  // namespace VexoBase::GameTemplates::DressUp
