/*
 * Picks goods from the outer pool, finds each one's twin in the inner pool and lays both out on
 * the shelf, with tags that decide where each item fits. `Start` runs three steps that feed each
 * other: `obj` fills `GoodSprites` and `BadSprites`, `finalListSetup` turns them into the flat
 * `FinalWantedSprites` and tags the cart places, and `shelfSetUp` applies that list to the shelf
 * items. `obj` also adds the fresh goods to the shared shopping list, where other games can read
 * them. `RightAnswer` stands apart from the setup and animates one item.
 */
#include "_SuperMarket/Scripts/ShelfGames/ShelfCleaningHandler.h"

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/ShelfPicksInternal.h"

namespace SuperMarket {
namespace {
using VexoBase::GameUtils::Scripts::Basic::Draggable;
namespace Tweens = Engine::Tweens;
}  // namespace

void ShelfCleaningHandler::Start() {
    objectSprites = GameDataManager::allItemSprites;
    innerSprites = GameDataManager::allInnerItemSprites;
    outerSprites = GameDataManager::allOuterItemSprites;
    // Without enough goods nothing is set up and the shopping list stays unchanged.
    if (!WithinLimit(
            *this, int(outerSprites.size()) >= noOfOuterObjects,
            fmt::format("the outer pool holds {} goods; cleaning picks {}", outerSprites.size(), noOfOuterObjects)))
        return;
    // For 3 goods this is 3 * 4 = 12 shelf items, but 3 * 3 = 9 cart places, since the spoilt twin
    // has none there. A shortfall does not end the setup; the later loops stop at the sizes they
    // find.
    size_t places = size_t(noOfOuterObjects) * kGroup;
    WithinLimit(*this, ShelfItems.size() >= places && cartContainers.size() >= size_t(noOfOuterObjects) * kFreshCopies,
                fmt::format("{} goods need {} shelf items and {} cart places; there are {} and {}", noOfOuterObjects,
                            places, noOfOuterObjects * kFreshCopies, ShelfItems.size(), cartContainers.size()));
    obj();
    finalListSetup();
    shelfSetUp();
}

void ShelfCleaningHandler::obj() {
    // The draw works on a copy, so `outerSprites` keeps the whole pool whatever the draw does to
    // its argument.
    availableOuterSprites = outerSprites;
    for (const auto& pick : PickDistinct(availableOuterSprites, noOfOuterObjects)) {
        Engine::Log::Info("outer");
        selectedObjectNames.push_back(pick->name());
        selectedObjectSprites.push_back(pick);
        GoodSprites.push_back(pick);
        Engine::Log::Info("{}", pick->name());
    }
    // A reference, so the goods go into the shared list itself. They are appended: goods already
    // there stay in front, and the name logged next may be one of those.
    auto& list = GameDataManager::listItemSprites;
    list.insert(list.end(), GoodSprites.begin(), GoodSprites.end());
    if (!list.empty()) Engine::Log::Info("{}", list.front()->name());
    availableInnerSprites = innerSprites;
    for (const std::string& name : selectedObjectNames) {
        auto twin = std::find_if(innerSprites.begin(), innerSprites.end(),
                                 [&](const std::shared_ptr<Engine::Sprite>& s) { return s->name() == name; });
        // A missing twin is stored as null rather than left out, so that `BadSprites[k]` still
        // belongs to `GoodSprites[k]`. If good 1 has no twin, good 2's twin stays at index 2.
        if (WithinLimit(*this, twin != innerSprites.end(), fmt::format("the inner pool has no spoilt {}", name)))
            BadSprites.push_back(*twin);
        else
            BadSprites.push_back(nullptr);
    }
}

void ShelfCleaningHandler::finalListSetup() {
    for (size_t k = 0; k < GoodSprites.size(); ++k) {
        // Each good takes four entries in a row, a pattern `shelfSetUp` relies on to tell fresh
        // from spoilt: good 1 has its fresh copies at 4, 5 and 6 and its twin, or null, at 7.
        for (int c = 0; c < kFreshCopies; ++c) FinalWantedSprites.push_back(GoodSprites[k]);
        FinalWantedSprites.push_back(k < BadSprites.size() ? BadSprites[k] : nullptr);
        if (k < trayIcons.size() && trayIcons[k]) {
            trayIcons[k]->sprite = GoodSprites[k];
            trayIcons[k]->transform().SetLocalScale(glm::vec3(kIconScale, kIconScale, 1));
        }
        // Cart places go in groups of three, not four, so these indices differ from the shelf's:
        // good 2 owns places 6, 7 and 8 here, but shelf items 8 to 11.
        for (size_t c = 0; c < size_t(kFreshCopies); ++c)
            if (size_t at = k * kFreshCopies + c; at < cartContainers.size() && cartContainers[at])
                cartContainers[at]->SetTagToCompare(GoodSprites[k]->name());
    }
}

void ShelfCleaningHandler::shelfSetUp() {
    for (size_t i = 0; i < ShelfItems.size() && i < FinalWantedSprites.size(); ++i) {
        const auto& item = ShelfItems[i];
        const auto& picture = FinalWantedSprites[i];
        // A null picture marks a twin that was not found; its shelf item keeps the picture, scale
        // and tag it had.
        if (!item || !picture) continue;
        item->transform().SetLocalScale(glm::vec3(kShelfScale, kShelfScale, 1));
        ShowOn(item, picture);
        // The twin has the same name as the fresh good, so its name cannot tell them apart; the
        // position does. Item 7 gives 7 % 4 = 3, the last of its group, and gets `BadTag`, while
        // items 4 to 6 get the good's name.
        if (auto* d = item->GetComponent<Draggable>())
            d->SetTagToCompare(i % kGroup == kGroup - 1 ? BadTag : picture->name());
    }
}

void ShelfCleaningHandler::RightAnswer(Engine::Object* objToTween) {
    if (!objToTween) return;
    Engine::Log::Info("Correct Answer");
    Engine::Transform& t = objToTween->transform();
    // Not appended to the sequence below, so growing takes up no step there and does not delay the
    // first move.
    Tweens::Scale(t, 1.0f, kGrowTime);
    Engine::Sequence& s = Tweens::CreateSequence(*objToTween);
    // The target positions are read now, when the steps are built, not when each begins. A missing
    // reference leaves out its own steps. With both present the sequence lasts 0.5 + 0.5 + 0.2 =
    // 1.2 s.
    if (heightRef) s.Append(Tweens::Move(t, heightRef->transform().position(), kMoveTime));
    if (displayObject) {
        s.Append(Tweens::Move(t, displayObject->transform().position(), kMoveTime));
        // This step scales `displayObject`, not the dropped item, although the sequence is created
        // on the item.
        s.Append(Tweens::Scale(displayObject->transform(), 0.0f, kShrinkTime));
    }
}

void ShelfCleaningHandler::Describe(Engine::Type<ShelfCleaningHandler>& type) {
    type.Field("selectedObjectSprites", &ShelfCleaningHandler::selectedObjectSprites)
        .Field("selectedObjectNames", &ShelfCleaningHandler::selectedObjectNames)
        .Field("innerSprites", &ShelfCleaningHandler::innerSprites)
        .Field("outerSprites", &ShelfCleaningHandler::outerSprites)
        .Field("GoodSprites", &ShelfCleaningHandler::GoodSprites)
        .Field("BadSprites", &ShelfCleaningHandler::BadSprites)
        .Field("ShelfItems", &ShelfCleaningHandler::ShelfItems)
        .Field("FinalWantedSprites", &ShelfCleaningHandler::FinalWantedSprites)
        .Field("trayIcons", &ShelfCleaningHandler::trayIcons)
        .Field("noOfOuterObjects", &ShelfCleaningHandler::noOfOuterObjects)
        .Field("cartContainers", &ShelfCleaningHandler::cartContainers)
        .Field("heightRef", &ShelfCleaningHandler::heightRef)
        .Field("displayObject", &ShelfCleaningHandler::displayObject)
        .Operation("RightAnswer", &ShelfCleaningHandler::RightAnswer);
}

}  // namespace SuperMarket
