#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"
#include "_SuperMarket/Scripts/GameDataManager.h"

namespace SuperMarket::CollectTheObjects {

/// The collect-the-objects shelf: it starts the load of every theme's main pictures, which fills the banner, which
/// in turn has the shelf built here: the listed goods and fillers of the theme in two rows of a scroll view. Each
/// item carries the drag relay; an item dropped on the cart is judged by `CTOMoveObjectToTarget`, one dropped
/// elsewhere goes back to its place. The hand taps the first listed item and moves to the cart until the first
/// right item.
class CTOGamePlaySetup : public Engine::Component {
public:
    static constexpr int kShelfPlaces = 36;
    static constexpr float kItemScale = 45;
    static constexpr float kFirstX = 135, kStepX = 105, kTopRowY = 80, kBottomRowY = -75;  // first shelf's units
    static constexpr float kHintDelay = 3, kHandTravel = 1.5f;                             // seconds
    static constexpr float kLiftScale = 1.2f, kLiftTime = 0.15f, kBackTime = 0.25f;        // picking up, putting back
    static inline const std::string HandTapping = "HandTapping";
    static inline const std::string kDragLayer = "Selection";

    std::vector<Engine::Handle<Engine::Object>> shelfsArray;
    std::shared_ptr<Engine::Template> shelfItemPrefab;
    Engine::Handle<Engine::Object> cart;
    Engine::Handle<Engine::Animator> _handAnim;

    static inline Engine::Handle<CTOGamePlaySetup> Instance;
    static inline SpriteList itemToPlaceInShelf;
    static inline bool _endTut = false;

    void Start() override;
    void SetupAllGameSprites();
    void ShowHandTutorial();
    void MoveHand();
    void EndTutorial();

    Engine::Object* tutObject() const { return _tutObject.get(); }

    static void Describe(Engine::Type<CTOGamePlaySetup>& type);

private:
    Engine::Object* Hand() const;
    void BindDrag(Engine::Object& item);
    void PickUp(Engine::Object& item, glm::vec3 pointer);
    void Follow(Engine::Object& item, glm::vec3 pointer);
    void Drop(Engine::Object& item, glm::vec3 pointer);
    bool OverCart(Engine::Object& item, glm::vec3 pointer) const;

    Engine::Handle<Engine::Object> _tutObject;
    // The item under the finger: one at a time.
    Engine::Handle<Engine::Object> _held;
    glm::vec3 _heldFrom{0}, _heldScale{1};
    glm::vec2 _grab{0};
    std::string _heldLayer;
};

}  // namespace SuperMarket::CollectTheObjects
