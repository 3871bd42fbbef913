/*
 * Exercises the shopping list, the shelf and several small scene components in a headless scene
 * that Frames() steps forward. The list and the picture pools live in static GameDataManager
 * members: a test fills them, builds objects by hand, then runs frames so that the components do
 * their start-up work. That order matters, because public fields are assigned after AddComponent
 * and have to be in place before the first frame. The list tests fill the list through a thought,
 * while the shelf tests write it directly. As the statics outlive a test, the fixture clears them
 * on both sides. Engine callbacks such as trigger and pointer events are mostly called directly
 * instead of being provoked through physics or input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Engine/Core/Node.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "KidsAppPlugin/PluginManager.h"
#include "KidsAppPlugin/TouchBlockHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Container.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "_SuperMarket/Scripts/CashCounterThemeManager.h"
#include "_SuperMarket/Scripts/GameDataManager.h"
#include "_SuperMarket/Scripts/MarcketSceme2.h"
#include "_SuperMarket/Scripts/ObjectController.h"
#include "_SuperMarket/Scripts/ObjectSpawner.h"
#include "_SuperMarket/Scripts/ObjectsData.h"
#include "_SuperMarket/Scripts/ParticleEffectPlayer.h"
#include "_SuperMarket/Scripts/TaggedBodyTriggers.h"
#include "_SuperMarket/Scripts/ThaughtManager.h"
#include "_SuperMarket/Scripts/UIFloatingEffect.h"

namespace {

using SuperMarket::GameDataManager;
using SuperMarket::SpriteList;
using VexoBase::GameUtils::Scripts::Basic::Container;
using VexoBase::GameUtils::Scripts::Basic::Draggable;

// The tests read the picture's name() back as the last part of this address without the extension,
// so folder "Inner" and name "in0" give a sprite called "in0".
std::shared_ptr<Engine::Sprite> Picture(const std::string& folder, const std::string& name) {
    auto s = std::make_shared<Engine::Sprite>();
    s->address = "Assets/_SuperMarket/Sprites/AllSpriteAtlas/" + folder + "/" + name + ".png";
    return s;
}

// Names are the prefix plus a number from 0, so a later check can tell the source pool from the
// first letters. Every entry is a separate Sprite object, which lets pointer comparison stand for
// picture comparison. A count of 0 gives an empty pool.
SpriteList Pool(const std::string& folder, const std::string& prefix, int count) {
    SpriteList pool;
    for (int i = 0; i < count; ++i) pool.push_back(Picture(folder, prefix + std::to_string(i)));
    return pool;
}

// Both fragments have to occur in the same line; finding them in two different lines does not
// count, and an empty log gives false.
bool Has(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    });
}

class ListAndShelfTest : public Fixtures::RuntimeTest {
protected:
    // Registration comes first because the prefabs name their components as text in YAML. The
    // clear drops whatever an earlier test in the same process left in the static lists.
    ListAndShelfTest() {
        App::RegisterComponents();
        GameDataManager::Clear();
    }
    ~ListAndShelfTest() override { GameDataManager::Clear(); }

    // Returns a thought that has not picked anything yet; the picking happens in the frames the
    // caller runs afterwards. Eight places are made whatever inner and outer are, so callers
    // should keep their sum at eight or less.
    SuperMarket::ThaughtManager* MakeThought(const std::string& name, int inner, int outer) {
        Engine::Object* root = Engine::Object::Create(name);
        auto* thought = root->AddComponent<SuperMarket::ThaughtManager>();
        thought->noOfInnerObjects = inner;
        thought->noOfOuterObjects = outer;
        for (int k = 0; k < 8; ++k) {
            // Adds one place to the objects and one to the backgrounds per round, so index k in
            // both lists belongs to the same pick.
            for (auto* places : {&thought->objects, &thought->backgrounds}) {
                Engine::Object* place = Engine::Object::Create("Place", root);
                place->AddComponent<Engine::SpriteRenderer>();
                places->emplace_back(place);
            }
        }
        return thought;
    }
};

// Four inner and four outer picks give eight entries, with indexes 0 to 3 from the inner pool and
// 4 to 7 from the outer. Sprites, strings, places and backgrounds are all read with that same
// index.
TEST_F(ListAndShelfTest, TheThoughtPicksInnerThenOuterShowsThemAndAppendsASecondSetBehind) {
    GameDataManager::allInnerItemSprites = Pool("Inner", "in", 6);
    GameDataManager::allOuterItemSprites = Pool("Outer", "out", 5);
    // Silhouettes are found by the list string, "s" and the picture's name; only two of them exist.
    GameDataManager::shadowAllItemSprites = {Picture("Shadow", "sin0"), Picture("Shadow", "sout4")};
    auto* first = MakeThought("Thought", 4, 4);
    Frames(2);
    ASSERT_EQ(GameDataManager::listItemSprites.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        const auto& pick = GameDataManager::listItemSprites[k];
        // rfind with position 0 can match only at the start, so this is a "starts with" test:
        // "in3" passes for k = 3 and "out3" does not.
        EXPECT_EQ(pick->name().rfind(k < 4 ? "in" : "out", 0), 0u) << pick->name();
        EXPECT_EQ(GameDataManager::listItemStrings[k], "s" + pick->name());
        EXPECT_EQ(first->objects[k]->GetComponent<Engine::SpriteRenderer>()->sprite, pick);
        auto* faint = first->backgrounds[k]->GetComponent<Engine::SpriteRenderer>();
        EXPECT_EQ(faint->sprite, pick);
        EXPECT_FLOAT_EQ(faint->color.a, SuperMarket::ThaughtManager::kFaintAlpha);
    }
    // Sorting is done on a copy because the order of the real list is compared again further down.
    // After sorting by pointer, equal pictures would be neighbours, and unique() returns the end
    // only if there are none.
    SpriteList picked = GameDataManager::listItemSprites;
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(std::unique(picked.begin(), picked.end()), picked.end()) << "no picture twice from one pool";
    // The number of silhouettes cannot be pinned down: four of six inner pictures are picked, so
    // "in0" may be left out, and "out4" likewise. Two is the ceiling because two silhouettes
    // exist.
    EXPECT_LE(GameDataManager::shadowListItemSprites.size(), 2u);

    // GameDataManager is not cleared here, so the new picks have to land at indexes 8 to 15 while
    // the first thought's eight keep their places at the front.
    MakeThought("Thought again", 4, 4);
    Frames(2);
    ASSERT_EQ(GameDataManager::listItemSprites.size(), 16u);
    EXPECT_TRUE(std::equal(first->selectedObjectSprites.begin(), first->selectedObjectSprites.end(),
                           GameDataManager::listItemSprites.begin()));
}

// The inner pool has 2 of the 4 wanted pictures and the outer pool has exactly 4, so the list ends
// at 6 entries instead of 8. The last place stays without a sprite, and the log must name the
// thought in both complaints.
TEST_F(ListAndShelfTest, AThoughtAskingMoreThanAPoolHoldsSaysSoAndShowsWhatItHas) {
    GameDataManager::allInnerItemSprites = Pool("Inner", "in", 2);
    GameDataManager::allOuterItemSprites = Pool("Outer", "out", 4);
    auto* thought = MakeThought("Short thought", 4, 4);
    Frames(2);
    EXPECT_EQ(GameDataManager::listItemSprites.size(), 6u);
    EXPECT_TRUE(Has(errors, "Short thought", "inner pool"));
    EXPECT_TRUE(Has(errors, "Short thought", "to be shown"));
    EXPECT_EQ(thought->objects[7]->GetComponent<Engine::SpriteRenderer>()->sprite, nullptr);
}

// Adds what the shelf needs on top of the list fixture: a game object with one row, an item prefab
// and slots, and a way to write the list without running a thought.
class ShelfTest : public ListAndShelfTest {
protected:
    // Fill the list and allItemSprites before the next Frames() call, since the shelf is laid out
    // there. Keep slots no larger than the list, because slot i is matched with list entry i.
    SuperMarket::MarcketSceme2* MakeShelf(int slots) {
        Engine::Object* root = Engine::Object::Create("List shelf");
        auto* game = root->AddComponent<SuperMarket::MarcketSceme2>();
        Engine::Object* rows = Engine::Object::Create("Rows", root);
        game->shelfsArray.emplace_back(rows);
        game->shelfItemPrefab = std::make_shared<Engine::Template>();
        game->shelfItemPrefab->data = std::make_shared<const Engine::Node>(Engine::ParseYaml(
            "name: ShelfItem\ncomponents: {SpriteRenderer: {}, BoxCollider2D: {}, Draggable: {}, ResizeShelf: {}}",
            "item.yaml"));
        for (int i = 0; i < slots; ++i) {
            Engine::Object* slot = Engine::Object::Create("Slot", root);
            slot->AddComponent<Engine::BoxCollider2D>();
            game->refpoints.emplace_back(slot->AddComponent<Container>());
        }
        return game;
    }
    // Appends to both lists in step, with the string being "s" plus the picture's name, the same
    // pairing the thought produces. The names start with "l" so they can be told from pool
    // pictures, which start with "p". Call Clear() first when an exact length matters.
    void List(int count) {
        for (int i = 0; i < count; ++i) {
            auto p = Picture("Main", "l" + std::to_string(i));
            GameDataManager::listItemSprites.push_back(p);
            GameDataManager::listItemStrings.push_back("s" + p->name());
        }
    }
};

// With 8 listed, 28 places are left to reach 36. A pool of 30 covers them in one reading, a pool
// of 14 is read twice, and a pool of 5 is read five times plus three more. A list of 40 is already
// past 36, so the shelf holds 40 items and none from the pool.
TEST_F(ShelfTest, TheShelfHoldsTheListAndFillsUpToThirtySixFromThePoolReadRoundWhenShort) {
    struct Case {
        int list, pool;
        size_t expected;
    };
    for (Case c : {Case{8, 30, 36}, Case{8, 14, 36}, Case{8, 5, 36}, Case{40, 30, 40}}) {
        SCOPED_TRACE(std::to_string(c.list) + " listed, a pool of " + std::to_string(c.pool));
        // List() appends, so without this the second case would start with 16 entries instead of
        // 8.
        GameDataManager::Clear();
        List(c.list);
        GameDataManager::allItemSprites = Pool("Main", "p", c.pool);
        // At most eight slots are made, even for the list of 40, which keeps refpoints within the
        // range of listItemStrings in the check below.
        auto* game = MakeShelf(std::min(c.list, 8));
        Frames(2);
        Engine::Object* rows = game->shelfsArray.front().get();
        ASSERT_EQ(rows->childCount(), c.expected);
        int listed = 0;
        for (size_t i = 0; i < rows->childCount(); ++i) {
            Engine::Object* item = rows->child(i);
            const auto& sprite = item->GetComponent<Engine::SpriteRenderer>()->sprite;
            ASSERT_NE(sprite, nullptr);
            // The item's tag is built like the list string, which is what makes it comparable with
            // the tag of the slot it belongs to.
            EXPECT_EQ(item->GetComponent<Draggable>()->GetTagToCompare(), "s" + sprite->name());
            if (sprite->name()[0] == 'l') ++listed;
        }
        EXPECT_EQ(listed, c.list) << "every list entry is on the shelf once";
        ASSERT_NE(game->tutObject(), nullptr);
        // The first letter shows that the tutorial points at something from the list and not at a
        // filler from the pool.
        EXPECT_EQ(game->tutObject()->GetComponent<Engine::SpriteRenderer>()->sprite->name()[0], 'l');
        for (size_t i = 0; i < game->refpoints.size(); ++i)
            EXPECT_EQ(game->refpoints[i]->GetTagToCompare(), GameDataManager::listItemStrings[i]);
        // This container is static, so anything left in it would carry over into the shelf of the
        // next case.
        EXPECT_TRUE(SuperMarket::MarcketSceme2::itemToPlaceInShelf.empty());
        Engine::Object::Destroy(&game->object());
        Frames(1);
    }
}

// With two slots the index wraps round: it reads 1 after the first item, 0 after the second and 1
// again after the third.
TEST_F(ShelfTest, RightItemsFlyToTheSlotsInTurnAndCannotBeTakenAgain) {
    List(2);
    GameDataManager::allItemSprites = Pool("Main", "p", 30);
    auto* game = MakeShelf(2);
    Frames(2);
    Engine::Object* rows = game->shelfsArray.front().get();
    for (int k = 0; k < 3; ++k) {
        Engine::Object* item = rows->child(size_t(k));
        // The right answer is reported directly, without a drag. No frame runs before the checks,
        // so the collider has to be off and the index moved on by the time the call returns;
        // otherwise an item could be grabbed again in mid-flight.
        item->GetComponent<SuperMarket::ResizeShelf>()->corredtAns();
        EXPECT_FALSE(item->GetComponent<Engine::BoxCollider2D>()->enabled());
        EXPECT_EQ(game->index(), (k + 1) % 2);
    }
}

// In this test IsTouchEnabled() is true while touch is blocked and false once it is free. The two
// halves cover both orders of events: the game begins and then the banner opens, or the banner
// opens and then the game begins.
TEST_F(ShelfTest, TouchIsBlockedUntilTheBannerOpensAndStaysFreeWhenTheGameBeginsLater) {
    Engine::Object* facade = Engine::Object::Create("Plugin");
    auto* blocker = facade->AddComponent<KidsAppPlugin::TouchBlockHandler>();
    blocker->touchBlockPanel = Engine::Handle<Engine::Object>(Engine::Object::Create("Block panel"));
    auto* plugin = facade->AddComponent<PluginManager>();
    List(8);
    GameDataManager::allItemSprites = Pool("Main", "p", 30);

    auto* early = MakeShelf(8);
    Frames(2);
    early->InitGame();
    EXPECT_TRUE(plugin->IsTouchEnabled()) << "blocked from the game's beginning";
    // That is 300 frames, or five seconds at 60 frames a second, which leaves the banner time to
    // open.
    Frames(int(5 * 60));
    EXPECT_TRUE(early->bannerOpen());
    EXPECT_FALSE(plugin->IsTouchEnabled());
    Engine::Object::Destroy(&early->object());

    auto* late = MakeShelf(8);
    Frames(int(5 * 60));
    // An ASSERT, because the late case means nothing unless the banner is already open when
    // InitGame() runs.
    ASSERT_TRUE(late->bannerOpen());
    late->InitGame();
    EXPECT_FALSE(plugin->IsTouchEnabled()) << "a game begun after its banner opened must not stay blocked";
}

// An animation event may still arrive after the tutorial has ended. The hand root must then stay
// where it is and stay inactive.
TEST_F(ShelfTest, AfterTheTutorialEndsTheHandNoLongerMoves) {
    List(8);
    GameDataManager::allItemSprites = Pool("Main", "p", 30);
    auto* game = MakeShelf(8);
    Engine::Object* handRoot = Engine::Object::Create("Hand root", &game->object());
    Engine::Object* hand = Engine::Object::Create("Hand", handRoot);
    game->_handAnim = Engine::Handle<Engine::Animator>(hand->AddComponent<Engine::Animator>());
    game->hintTarget = Engine::Handle<Engine::Object>(Engine::Object::Create("Cart", &game->object()));
    // The target stands well away from the hand root, so any move towards it during the two
    // seconds below would show up in the position.
    game->hintTarget->transform().SetPosition(glm::vec3(5, -3, 0));
    Frames(2);
    game->EndTutorial();
    glm::vec3 before = handRoot->transform().position();
    // The relay is a plain local that is attached to no object and is given no reference to the
    // game.
    SuperMarket::HandAnimEventHandler relay;
    relay.MoveHand();
    Frames(120);
    EXPECT_EQ(handRoot->transform().position(), before);
    EXPECT_FALSE(handRoot->activeSelf());
}

// Four kinds with one to three pieces each give between 4 and 12 pieces, and the target has to
// equal that sum. The amounts vary from run to run, so 30 runs collect 120 counts to see whether
// 1, 2 and 3 all turn up.
TEST_F(ListAndShelfTest, TheCashDrawerLaysOneToThreePiecesOfEachKindAndCountsThemAll) {
    // Indexed directly by the number of pieces, so entry 0 exists but stays unused.
    std::vector<int> seen(4, 0);
    for (int run = 0; run < 30; ++run) {
        Engine::Object* root = Engine::Object::Create("Cash game");
        auto* cash = root->AddComponent<SuperMarket::CashCounterThemeManager>();
        cash->cashParent = Engine::Handle<Engine::Object>(Engine::Object::Create("Cash", root));
        cash->counter = Engine::Handle<VexoBase::GameUtils::Scripts::Counter>(
            root->AddComponent<VexoBase::GameUtils::Scripts::Counter>());
        cash->itemPrefab = std::make_shared<Engine::Template>();
        cash->itemPrefab->data = std::make_shared<const Engine::Node>(Engine::ParseYaml(
            "name: Piece\ncomponents: {SpriteRenderer: {}, BoxCollider2D: {}, Draggable: {}}", "piece.yaml"));
        // Pictures and spots are added in pairs, so kind i and spot i share an index.
        for (const char* kind : {"note-a", "note-b", "coin-a", "coin-b"}) {
            cash->cashSpritesArray.push_back(Picture("money", kind));
            cash->cashRefArray.emplace_back(Engine::Object::Create("Spot", root));
        }
        Frames(1);
        Engine::Object* pieces = cash->cashParent.get();
        ASSERT_EQ(cash->target, int(pieces->childCount()));
        EXPECT_EQ(cash->counter->targetValue, cash->target);
        for (const auto& kind : cash->cashSpritesArray) {
            int count = 0;
            // The prefab is called "Piece", so a match here also shows that a laid piece takes the
            // name of its picture.
            for (size_t i = 0; i < pieces->childCount(); ++i)
                if (pieces->child(i)->name() == kind->name()) {
                    ++count;
                    EXPECT_EQ(pieces->child(i)->GetComponent<Draggable>()->GetTagToCompare(), kind->name());
                    // The prefab already brings one collider; laying a piece must not leave it
                    // with a second.
                    EXPECT_EQ(pieces->child(i)->GetComponents<Engine::BoxCollider2D>().size(), 1u);
                }
            // ASSERT and not EXPECT, because the count is used as an index next: a count of 4
            // would write past the end of seen.
            ASSERT_GE(count, 1);
            ASSERT_LE(count, 3);
            ++seen[size_t(count)];
        }
        Engine::Object::Destroy(root);
        Frames(1);
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

}  // namespace

namespace {

// The component notes the rest state during the first frame, so parent, position, scale and
// sorting order must be set before that. Each round then disturbs all four; position, scale and
// order always come back, and the parent does so only when asked.
TEST_F(ListAndShelfTest, AnObjectPutBackKeepsOrChangesItsParentAsAsked) {
    Engine::Object* home = Engine::Object::Create("Home");
    Engine::Object* elsewhere = Engine::Object::Create("Elsewhere");
    Engine::Object* item = Engine::Object::Create("Item", home);
    item->transform().SetLocalPosition(glm::vec3(1, 2, 0));
    item->transform().SetLocalScale(glm::vec3(0.5f));
    auto* renderer = item->AddComponent<Engine::SpriteRenderer>();
    renderer->sortingOrder = 4;
    auto* data = item->AddComponent<SuperMarket::ObjectsData>();
    Frames(1);
    for (bool resetParent : {false, true}) {
        // Repeated in each round so that both start under the other parent, whatever the previous
        // reset did.
        item->SetParent(elsewhere);
        item->transform().SetLocalPosition(glm::vec3(7, 7, 0));
        item->transform().SetLocalScale(glm::vec3(2));
        renderer->sortingOrder = 9;
        data->ResetObjectStats(resetParent);
        EXPECT_EQ(item->parent(), resetParent ? home : elsewhere);
        EXPECT_EQ(item->transform().localPosition(), glm::vec3(1, 2, 0));
        EXPECT_EQ(item->transform().localScale(), glm::vec3(0.5f));
        EXPECT_EQ(renderer->sortingOrder, 4);
    }
}

// The rest height is 100 and the swing reaches 20 either way, so y runs between 80 and 120 while x
// stays at 30. The amplitude is the component's own default, as none is set here.
TEST_F(ListAndShelfTest, AFloatingElementBobsAboutWhereItStoodByItsAmplitude) {
    Engine::Object* element = Engine::Object::Create("Badge");
    auto* rect = element->AddComponent<Engine::RectTransform>();
    rect->anchoredPosition = glm::vec2(30, 100);
    auto* bob = element->AddComponent<SuperMarket::UIFloatingEffect>();
    // Six frames are a tenth of a second, still inside the waiting time. Taking the rest position
    // too early would pin the element to wherever layout had it at that moment.
    Frames(6);
    EXPECT_FALSE(bob->initialised()) << "it waits before taking its rest position";
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(30, 100));
    // Starting values far outside the range make the first sample replace both.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        low = std::min(low, rect->anchoredPosition.y);
        high = std::max(high, rect->anchoredPosition.y);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 30);
    }
    EXPECT_TRUE(bob->initialised());
    // The tolerance is needed because the motion is sampled once a frame and may step over the
    // exact peak.
    EXPECT_NEAR(high, 120, 0.5f);
    EXPECT_NEAR(low, 80, 0.5f);
}

}  // namespace

namespace {

// The first call creates the effect, and the second must reuse that instance and merely move it.
// Positions are compared as vec2, so depth is left out of the check.
TEST_F(ListAndShelfTest, TheParticlePlayerMakesItsEffectOnceAndPlaysItWhereAsked) {
    Engine::Object* root = Engine::Object::Create("Game");
    auto* player = root->AddComponent<SuperMarket::ParticleEffectPlayer>();
    player->_particleEffectPrefab = std::make_shared<Engine::Template>();
    player->_particleEffectPrefab->data = std::make_shared<const Engine::Node>(
        Engine::ParseYaml("name: Burst\ncomponents: {ParticleSystem: {playOnAwake: false}}", "burst.yaml"));
    Engine::Object* a = Engine::Object::Create("A");
    a->transform().SetPosition(glm::vec3(2, 3, 0));
    Engine::Object* b = Engine::Object::Create("B");
    b->transform().SetPosition(glm::vec3(-4, 1, 0));
    Frames(1);
    player->PlayParticleEffect(a);
    Engine::ParticleSystem* first = player->_particleSystem.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(glm::vec2(first->transform().position()), glm::vec2(2, 3));
    player->PlayParticleEffect(b);
    EXPECT_EQ(player->_particleSystem.get(), first) << "one effect serves every call";
    EXPECT_EQ(glm::vec2(first->transform().position()), glm::vec2(-4, 1));
}

}  // namespace

namespace {

// Nine calls go in and three lines come out. "Cart" is refused because the comparison minds case,
// and the bare body because it has no tag component at all.
TEST_F(ListAndShelfTest, TaggedTriggersRelayOnlyBodiesOfTheSameTag) {
    auto make = [](const char* name, const char* tag) {
        Engine::Object* o = Engine::Object::Create(name);
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        // A null tag leaves the component off altogether, which is a different case from a
        // component with another tag.
        if (tag) o->AddComponent<SuperMarket::TaggedBodyTriggers>()->_tagToCompare = tag;
        return box;
    };
    Engine::BoxCollider2D* gate = make("Gate", "cart");
    auto* triggers = gate->object().GetComponent<SuperMarket::TaggedBodyTriggers>();
    std::vector<std::string> heard;
    triggers->OnEnter.AddListener([&](Engine::Collider2D* c) { heard.push_back("enter " + c->object().name()); });
    triggers->OnStay.AddListener([&](Engine::Collider2D* c) { heard.push_back("stay " + c->object().name()); });
    triggers->OnExit.AddListener([&](Engine::Collider2D* c) { heard.push_back("exit " + c->object().name()); });
    Engine::BoxCollider2D* same = make("Same", "cart");
    Engine::BoxCollider2D* other = make("Other", "Cart");
    Engine::BoxCollider2D* bare = make("Bare", nullptr);
    for (Engine::BoxCollider2D* c : {same, other, bare}) {
        triggers->OnTriggerEnter2D(*c);
        triggers->OnTriggerStay2D(*c);
        triggers->OnTriggerExit2D(*c);
    }
    // Comparing the whole vector checks the order of the relayed events as well as the absence of
    // the refused ones.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Same", "stay Same", "exit Same"}));
}

}  // namespace

namespace {

// The bodies are released one after another: the first within the call itself, the rest inside the
// next half second.
TEST_F(ListAndShelfTest, TheFirstEntryLetsEveryBodyFallInTurnAndLaterOnesDoNothing) {
    Engine::Object* gate = Engine::Object::Create("Gate");
    auto* trigger = gate->AddComponent<Engine::BoxCollider2D>();
    auto* spawner = gate->AddComponent<SuperMarket::ObjectSpawner>();
    spawner->_force = 2;
    for (int i = 0; i < 3; ++i) {
        auto* body = Engine::Object::Create("Body")->AddComponent<Engine::Rigidbody2D>();
        body->bodyType = Engine::RigidbodyType2D::Kinematic;
        spawner->_bodies.emplace_back(body);
    }
    Frames(1);
    spawner->OnTriggerEnter2D(*trigger);
    EXPECT_EQ(spawner->_bodies[0]->bodyType, Engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(spawner->_bodies[2]->bodyType, Engine::RigidbodyType2D::Kinematic) << "the next ones follow later";
    Frames(30);
    for (auto& body : spawner->_bodies) EXPECT_EQ(body->bodyType, Engine::RigidbodyType2D::Dynamic);
    // Setting the first body back by hand gives the second entry something to change; if it
    // started another round, this body would be dynamic again.
    spawner->_bodies[0]->bodyType = Engine::RigidbodyType2D::Kinematic;
    spawner->OnTriggerEnter2D(*trigger);
    Frames(30);
    EXPECT_EQ(spawner->_bodies[0]->bodyType, Engine::RigidbodyType2D::Kinematic);
}

}  // namespace

namespace {

// Covers both ways to pop a balloon. Contact time adds up over separate touches, so 1.5 seconds
// and later 0.5 seconds reach the limit of two together.
TEST_F(ListAndShelfTest, ABalloonPopsOnceWhenPressedTwiceOrAfterTwoSecondsOfPlayerContactInAll) {
    auto make = [] {
        Engine::Object* root = Engine::Object::Create("Scene root");
        Engine::Object* balloon = Engine::Object::Create("Balloon", root);
        balloon->AddComponent<Engine::SpriteRenderer>();
        auto* pop = balloon->AddComponent<SuperMarket::ObjectController>();
        pop->_color = Engine::Color(1, 0, 0, 1);
        Engine::Object* burst = Engine::Object::Create("Burst", balloon);
        auto* system = burst->AddComponent<Engine::ParticleSystem>();
        system->playOnAwake = false;
        // A burst that loops would never finish, and the balloon goes away only after its burst
        // has played.
        system->loop = false;
        pop->_particle = Engine::Handle<Engine::ParticleSystem>(system);
        for (int i = 0; i < 3; ++i) Engine::Object::Create("Part", burst)->AddComponent<Engine::ParticleSystem>();
        return pop;
    };
    auto* pressed = make();
    // The balloon is destroyed during the long run below, after which the raw pointer must not be
    // used. The handle turns false instead and can still be asked.
    Engine::Handle<Engine::Object> pressedObject(&pressed->object());
    Frames(1);
    EXPECT_EQ(pressed->object().GetComponent<Engine::SpriteRenderer>()->color, Engine::Color(1, 0, 0, 1));
    Engine::PointerEventData press;
    pressed->OnPointerDown(press);
    pressed->OnPointerDown(press);
    EXPECT_TRUE(pressed->processed());
    Frames(600);
    EXPECT_FALSE(pressedObject) << "gone once the burst has played";

    auto* touched = make();
    Engine::Object* player = Engine::Object::Create("Player");
    player->SetTag("Player");
    auto* body = player->AddComponent<Engine::BoxCollider2D>();
    Frames(1);
    auto contact = [&](float seconds) {
        touched->OnCollisionEnter2D(*body);
        // Adding 0.5 rounds to the nearest whole step, so a quotient just under a whole number
        // does not lose one. With a step of 0.02 seconds, 1.5 seconds become 75 calls.
        for (int i = 0; i < int(seconds / Engine::Runtime::fixedDeltaTime + 0.5f); ++i) touched->FixedUpdate();
        touched->OnCollisionExit2D(*body);
    };
    contact(1.5f);
    EXPECT_FALSE(touched->processed());
    // These steps run between two touches. Had they counted, the balloon would have popped before
    // the second contact.
    for (int i = 0; i < 50; ++i) touched->FixedUpdate();
    EXPECT_FALSE(touched->processed()) << "no time counts without contact";
    contact(0.5f);
    EXPECT_TRUE(touched->processed());
}

}  // namespace
