/*
 * Sets up a weighing game from the shopping list and plays its reactions. Awake copies the list;
 * Start hands each fruit's picture and name to its draggable places, gives the matching container
 * the same name as tag, and shows the first picture. From then on the registered operations drive
 * it: the display advances through `_trackingIndex`, and the needle through the angle kept in
 * `rotation`. A separate component at the end turns a bar in the same stepwise way.
 */
#include "_SuperMarket/Scripts/WeighingScaleHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"

namespace SuperMarket {
namespace {

namespace Tweens = Engine::Tweens;

}  // namespace

// Takes a copy, so the shopping list must be filled before this runs; later additions to it do not
// reach this game.
void WeighingScaleHandler::Awake() {
    const SpriteList& list = GameDataManager::listItemSprites;
    selectedFruits.insert(selectedFruits.end(), list.begin(), list.end());
}

void WeighingScaleHandler::Start() {
    // Three fruits need 12 fruit places and 3 containers. A shortage is only reported; the loops
    // that follow stop at the shorter length.
    if (fruitrefs.size() < selectedFruits.size() * kPlacesPerFruit || CounterRefPoint.size() < selectedFruits.size())
        Engine::Log::Error("{}: {} fruits need {} fruit places and {} scale places; there are {} and {}",
                           object().name(), selectedFruits.size(), selectedFruits.size() * kPlacesPerFruit,
                           selectedFruits.size(), fruitrefs.size(), CounterRefPoint.size());
    // Appended, so entries that data put in this list are displayed before the fruits.
    _monitorSpriteList.insert(_monitorSpriteList.end(), selectedFruits.begin(), selectedFruits.end());
    FruitPackingSetup();
    ShowDisplayImage();
    for (size_t k = 0; k < CounterRefPoint.size() && k < selectedFruits.size(); ++k)
        if (CounterRefPoint[k] && selectedFruits[k]) CounterRefPoint[k]->SetTagToCompare(selectedFruits[k]->name());
    if (scaleIndicator) scaleIndicator->transform().SetRotation(glm::quat(1, 0, 0, 0));
}

// Fruit k owns places 4k to 4k + 3, so fruit 2 fills places 8 to 11. An empty handle is skipped
// without shifting the others. The picture goes to a renderer found through the children, while
// the tag goes to the Draggable on the place itself.
void WeighingScaleHandler::FruitPackingSetup() {
    for (size_t k = 0; k < selectedFruits.size(); ++k)
        for (size_t i = k * kPlacesPerFruit; i < (k + 1) * kPlacesPerFruit && i < fruitrefs.size(); ++i) {
            if (!fruitrefs[i]) continue;
            if (auto* r = fruitrefs[i]->GetComponentInChildren<Engine::SpriteRenderer>()) r->sprite = selectedFruits[k];
            if (auto* d = fruitrefs[i]->GetComponent<VexoBase::GameUtils::Scripts::Basic::Draggable>();
                d && selectedFruits[k])
                d->SetTagToCompare(selectedFruits[k]->name());
        }
}

// `_trackingIndex` is the entry to show next, so it is 1 after the call in Start. Past the end
// nothing changes, and the last picture and name stay.
void WeighingScaleHandler::ShowDisplayImage() {
    if (_trackingIndex >= int(_monitorSpriteList.size()) || !displaySprite) return;
    const auto& sprite = _monitorSpriteList[size_t(_trackingIndex)];
    displaySprite->sprite = sprite;
    // A null entry clears the name but still uses up its turn.
    _currentSprite = sprite ? sprite->name() : std::string();
    Tweens::Scale(displaySprite->transform(), 1.0f, kShowTime);
    _trackingIndex += 1;
}

// Once the list is used up, ShowDisplayImage returns early and the display only shrinks away.
void WeighingScaleHandler::ChangeDisplayImage() {
    if (!displaySprite) return;
    Tweens::Scale(displaySprite->transform(), 0.0f, kShowTime);
    ShowDisplayImage();
}

// The growth runs beside the sequence, not in it. With both references set, the fruit takes 0.5 s
// to `heightRef` and 0.5 s to `displayObject`, which then shrinks in 0.2 s: 1.2 s in all. Both
// moves take x and y from the target and keep the fruit's own z.
void WeighingScaleHandler::RightAnswer(Engine::Object* objToTween) {
    if (!objToTween) return;
    Engine::Transform& t = objToTween->transform();
    Tweens::Scale(t, 1.0f, kGrowTime);
    Engine::Sequence& s = Tweens::CreateSequence(*objToTween);
    // The move's callback runs later, when the fruit may already be destroyed, so it tests a
    // handle instead of using the raw pointer.
    Engine::Handle<Engine::Object> fruit(objToTween);
    if (heightRef) {
        glm::vec3 up = heightRef->transform().position();
        s.Append(Tweens::Move(t, glm::vec3(glm::vec2(up), t.position().z), kMoveTime).OnComplete([fruit] {
            if (!fruit) return;
            // The sorting changes only at the top of the path, so the fruit keeps its previous
            // draw order on the way up. Without `heightRef` it is not changed at all.
            if (auto* r = fruit->GetComponentInChildren<Engine::SpriteRenderer>()) {
                r->sortingLayerName = "Default";
                r->sortingOrder = kWeighedOrder;
            }
        }));
    }
    if (displayObject) {
        glm::vec3 pan = displayObject->transform().position();
        s.Append(Tweens::Move(t, glm::vec3(glm::vec2(pan), t.position().z), kMoveTime));
        s.Append(Tweens::Scale(displayObject->transform(), 0.0f, kShowTime));
    }
}

// The target is counted from the stored angle, not from the transform, so a call during a running
// turn still adds a full step: 180, 135, 90.
void WeighingScaleHandler::ScaleIndicator() {
    rotation -= kNeedleStep;
    if (scaleIndicator) Tweens::LocalRotate(scaleIndicator->transform(), glm::vec3(0, 0, rotation), kNeedleTime);
}

void WeighingScaleHandler::ResetScaleIndicator() {
    rotation = kResetAngle;
    if (scaleIndicator) Tweens::LocalRotate(scaleIndicator->transform(), glm::vec3(0, 0, -kResetAngle), kNeedleTime);
}

void WeighingScaleHandler::Describe(Engine::Type<WeighingScaleHandler>& type) {
    type.Field("fruitrefs", &WeighingScaleHandler::fruitrefs)
        .Field("scaleIndicator", &WeighingScaleHandler::scaleIndicator)
        .Field("rotation", &WeighingScaleHandler::rotation)
        .Field("displaySprite", &WeighingScaleHandler::displaySprite)
        .Field("_monitorSpriteList", &WeighingScaleHandler::_monitorSpriteList)
        .Field("CounterRefPoint", &WeighingScaleHandler::CounterRefPoint)
        .Field("heightRef", &WeighingScaleHandler::heightRef)
        .Field("displayObject", &WeighingScaleHandler::displayObject)
        .Operation("ShowDisplayImage", &WeighingScaleHandler::ShowDisplayImage)
        .Operation("ChangeDisplayImage", &WeighingScaleHandler::ChangeDisplayImage)
        .Operation("RightAnswer", &WeighingScaleHandler::RightAnswer)
        .Operation("ScaleIndicator", &WeighingScaleHandler::ScaleIndicator)
        .Operation("ResetScaleIndicator", &WeighingScaleHandler::ResetScaleIndicator);
}

// The angle starts at 0, so the first two calls aim at -45 and -90.
void ScaleIndicator::RotateIndicatorBar() {
    rotation -= kStep;
    if (indicatorBar) Tweens::Rotate(indicatorBar->transform(), glm::vec3(0, 0, rotation), kTime);
}

// The stored angle is reset with the bar, so the next step aims at -46.
void ScaleIndicator::ResetIndicatorBar() {
    rotation = kReset;
    if (indicatorBar) Tweens::Rotate(indicatorBar->transform(), glm::vec3(0, 0, kReset), kTime);
}

void ScaleIndicator::Describe(Engine::Type<ScaleIndicator>& type) {
    type.Field("indicatorBar", &ScaleIndicator::indicatorBar)
        .Operation("RotateIndicatorBar", &ScaleIndicator::RotateIndicatorBar)
        .Operation("ResetIndicatorBar", &ScaleIndicator::ResetIndicatorBar);
}

}  // namespace SuperMarket
