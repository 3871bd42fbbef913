/*
 * Plays two payment games, a card terminal where a shown pattern is tapped in on a keypad and a
 * cash game where money is dragged onto a tray. Both fixtures build their scene in code, and the
 * handlers pick their random symbols or pieces once the first frames run, so all lists have to be
 * filled before that. The tests then read the choice back from the handler instead of assuming
 * one. Each game has to be started and its opening animation run out before taps or drags count.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Graphics/Sprite.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CardPaymentHandler.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CashContainer.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/CashPaymentHandler.h"
#include "VexoBase/GameTemplates/PaymentGame/Scripts/PaymentButtonClickHandler.h"
#include "VexoBase/GameUtils/Scripts/Basic/Counter.h"
#include "VexoBase/GameUtils/Scripts/Basic/Draggable.h"
#include "VexoBase/KitFixture.h"

namespace {

using namespace VexoBase::GameTemplates::PaymentGame::Scripts;

// The name a test later reads from the sprite comes from this address, as no name is set
// separately. The keypad depends on it, since keys and symbols are matched by sprite name.
std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->address = "Assets/art/payment/" + name + ".png";
    sprite->rect = {0, 0, 150, 150};
    return sprite;
}

TEST(CardPaymentKeys, AKeyIsTheNamePartBetweenTheFirstUnderscoreAndTheNext) {
    struct Case {
        const char* name;
        const char* key;
    };
    // In "key_star_pressed" the first underscore is at index 3 and the next at index 8, so the key
    // is characters 4 to 7, "star". Without an underscore, or with nothing after it, the key is
    // empty.
    for (auto [name, key] : {Case{"key_star", "star"}, Case{"key_star_pressed", "star"}, Case{"key_", ""},
                             Case{"star", ""}, Case{"a_b_c", "b"}})
        EXPECT_EQ(CardPaymentHandler::KeyOf(name), key) << name;
}

/// A terminal with six keys in a row (one for each symbol) and four pattern places above them.
class CardPaymentTest : public Fixtures::KitTest {
protected:
    // None of the symbols may contain an underscore, since KeyOf would cut the key's name there
    // and it would no longer equal the symbol.
    static inline const std::vector<std::string> kSymbols{"star", "heart", "moon", "drop", "leaf", "flower"};

    CardPaymentTest() {
        auto* root = Engine::Object::Create("CardPayment");
        game = root->AddComponent<CardPaymentHandler>();
        for (size_t i = 0; i < kSymbols.size(); ++i) {
            game->patternSpritesList.push_back(Picture(kSymbols[i]));
            auto* key = Engine::Object::Create("Key" + std::to_string(i), root);
            // The keys stand at x = -6, -3.6, -1.2, 1.2, 3.6 and 6. At 1.6 wide they leave gaps of
            // 0.8, so a tap on a centre hits one key only.
            key->transform().SetPosition({-6 + 2.4f * float(i), -3, 0});
            key->AddComponent<Engine::SpriteRenderer>()->sprite = Picture("key_" + kSymbols[i]);
            key->AddComponent<Engine::BoxCollider2D>()->size = {1.6f, 1.6f};
            buttons.push_back(key->AddComponent<PaymentButtonClickHandler>());
            buttons.back()->playCorrectSoundEvent.AddListener([this] { ++right; });
            buttons.back()->playWrongSoundEvent.AddListener([this] { ++wrong; });
            game->buttonObjects.emplace_back(key);
        }
        for (int k = 0; k < 4; ++k) {
            auto* place = Engine::Object::Create("Place" + std::to_string(k), root);
            place->transform().SetPosition({-3 + 2 * float(k), 3, 0});
            // A size other than 1, so that the test can tell whether a place grows back to its own
            // scale rather than to full size.
            place->transform().SetLocalScale({0.7f, 0.7f, 1});
            // Becomes child 0 of the place, which a test below expects to be hidden at the start.
            Engine::Object::Create("Glow", place);
            game->patternSequenceList.emplace_back(place->AddComponent<Engine::SpriteRenderer>());
        }
        game->gameOverEvent.AddListener([this] { ++over; });
        Run(0.1f);
    }
    /// The key of the symbol at pattern place k.
    glm::vec2 KeyFor(int k) {
        // Looked up at the time of the call, because the handler shuffles this list; the buttons
        // keep the order in which they were built.
        const std::string& symbol = game->patternSpritesList[size_t(k)]->name();
        for (auto* b : buttons)
            if (CardPaymentHandler::KeyOf(b->object().GetComponent<Engine::SpriteRenderer>()->sprite->name()) == symbol)
                return XY(b->object());
        // The origin lies between the row of keys at y = -3 and the places at y = 3, so a tap
        // there would hit no key.
        return {};
    }
    glm::vec2 WrongKeyFor(int k) {
        const std::string& symbol = game->patternSpritesList[size_t(k)]->name();
        // Takes the star key, or the heart key when star is the symbol wanted, so the result never
        // matches place k.
        return XY(buttons[symbol == kSymbols[0] ? 1 : 0]->object());
    }
    // 0.05 s is short enough to count as a tap; a test below shows that 0.3 s is not.
    void Tap(glm::vec2 at) { HoldFor(at, 0.05f); }
    // The four places appear one after another, so the keypad comes on after four durations; the
    // extra 0.1 s keeps the test clear of that boundary.
    void Shown() {
        game->StartGame();
        Run(4 * CardPaymentHandler::kAppearDuration + 0.1f);
    }

    CardPaymentHandler* game = nullptr;
    std::vector<PaymentButtonClickHandler*> buttons;
    int right = 0, wrong = 0, over = 0;
};

TEST_F(CardPaymentTest, ThePatternIsHiddenAndTheKeypadOffUntilItHasShown) {
    EXPECT_EQ(CardPaymentHandler::Instance(), game);
    std::set<std::string> shown;
    for (int k = 0; k < 4; ++k) {
        auto& place = game->patternSequenceList[size_t(k)];
        EXPECT_FALSE(place->object().activeSelf());
        EXPECT_FALSE(place->object().child(0)->activeSelf());
        EXPECT_EQ(place->sprite, game->patternSpritesList[size_t(k)]);  // the first four of the shuffled list
        shown.insert(place->sprite->name());
    }
    EXPECT_EQ(shown.size(), 4u);  // never the same twice
    // Even the right key must stay silent before the game starts. The two counters are summed, so
    // a sound of either kind would show.
    Tap(KeyFor(0));
    EXPECT_EQ(right + wrong, 0);  // keypad off
    game->StartGame();
    // Half way through the pattern: the first place is visible, but the keypad must wait for the
    // last one.
    Run(2 * CardPaymentHandler::kAppearDuration);
    EXPECT_TRUE(game->patternSequenceList[0]->object().activeSelf());
    EXPECT_FALSE(game->buttonObjects[0]->GetComponent<Engine::Collider2D>()->enabled());
    Run(2 * CardPaymentHandler::kAppearDuration + 0.1f);
    EXPECT_TRUE(game->buttonObjects[0]->GetComponent<Engine::Collider2D>()->enabled());
    // The last place to appear has grown to the scale it was built with.
    EXPECT_NEAR(game->patternSequenceList[3]->transform().localScale().x, 0.7f, 1e-3);
}

TEST_F(CardPaymentTest, WrongAndHeldTapsChangeNothingAndFourRightOnesEndTheGame2sLater) {
    Shown();
    Tap(WrongKeyFor(0));
    EXPECT_EQ(wrong, 1);
    // A wrong key does not advance the pattern, so the same symbol is still the one expected next.
    EXPECT_EQ(game->_counter, 0);
    HoldFor(KeyFor(0), 0.3f);  // too long for a tap
    EXPECT_EQ(game->_counter, 0);
    EXPECT_EQ(right + wrong, 1);
    for (int k = 0; k < 4; ++k) {
        Tap(KeyFor(k));
        EXPECT_EQ(game->_counter, k + 1);
        // A place changes to the done scale as soon as its symbol has been tapped, before the next
        // tap is made.
        EXPECT_NEAR(game->patternSequenceList[size_t(k)]->transform().localScale().x, CardPaymentHandler::kDoneScale,
                    1e-4);
    }
    EXPECT_EQ(right, 4);
    // Stops 0.2 s before the end is due. The two taps and the 0.3 s below carry the time past it,
    // and a count of exactly one then shows that those taps did not raise the end again.
    Run(CardPaymentHandler::kGameOverDelay - 0.2f);
    EXPECT_EQ(over, 0);
    // A key tapped after the last symbol does nothing: no sound, no count, no second end.
    Tap(KeyFor(0));
    Tap(WrongKeyFor(0));
    EXPECT_EQ(right, 4);
    EXPECT_EQ(wrong, 1);
    // Calls the check directly, without a tap, so the finished game itself has to refuse the key
    // and not just the button.
    EXPECT_FALSE(game->CheckPattern(buttons[0]->object()));
    Run(0.3f);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(game->_counter, 4);
}

TEST_F(CardPaymentTest, TooFewSymbolsLeaveTheExtraPlacesOut) {
    auto* root = Engine::Object::Create("Short");
    auto* other = root->AddComponent<CardPaymentHandler>();
    // One symbol for two places: the handler uses the smaller number, so place A takes part and B
    // stays hidden.
    other->patternSpritesList = {Picture("star")};
    auto* a = Engine::Object::Create("A", root);
    auto* b = Engine::Object::Create("B", root);
    other->patternSequenceList = {Engine::Handle<Engine::SpriteRenderer>(a->AddComponent<Engine::SpriteRenderer>()),
                                  Engine::Handle<Engine::SpriteRenderer>(b->AddComponent<Engine::SpriteRenderer>())};
    Run(0.1f);
    // A second handler must not take over the shared instance while the first is alive.
    EXPECT_EQ(CardPaymentHandler::Instance(), game);  // the first live one stays
    EXPECT_EQ(other->PlaceCount(), 1);
    other->StartGame();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

/// Three kinds of money with two pieces each on the left, the payment target on the right.
class CashPaymentTest : public Fixtures::KitTest {
protected:
    // Builds the scene but runs no frame, so the handler has not chosen its pieces yet and a test
    // can still set the random seed first.
    CashPaymentTest() {
        auto* root = Engine::Object::Create("CashPayment");
        root->AddComponent<Engine::SpriteRenderer>();
        counter = root->AddComponent<VexoBase::GameUtils::Scripts::Counter>();
        game = root->AddComponent<CashPaymentHandler>();
        // Lets the loop below fill the handler's three separate lists by index.
        std::vector<Engine::Handle<Engine::Object>>* lists[] = {&game->currencyObjectList1, &game->currencyObjectList2,
                                                                &game->currencyObjectList3};
        for (int n = 0; n < 3; ++n)
            for (int i = 0; i < 2; ++i) {
                auto* piece = Engine::Object::Create("Piece" + std::to_string(n) + std::to_string(i), root);
                // Pieces of a kind stand 2.2 apart and kinds 2.5 apart. With colliders 1.5 wide
                // none overlap, so a press picks up the piece it was aimed at.
                piece->transform().SetPosition({-6 + 2.2f * float(i), 3 - 2.5f * float(n), 0});
                piece->AddComponent<Engine::SpriteRenderer>()->sprite = Picture("coin");
                piece->AddComponent<Engine::BoxCollider2D>()->size = {1.5f, 1.5f};
                // The third kind gets a tag other than the tray's, so that the tests have a piece
                // the tray must refuse.
                piece->AddComponent<VexoBase::GameUtils::Scripts::Basic::Draggable>()->tagToCompare =
                    n == 2 ? "Button" : "Cash";
                lists[n]->emplace_back(piece);
            }
        auto* tray = Engine::Object::Create("Tray", root);
        tray->transform().SetPosition({5, 0, 0});
        tray->AddComponent<Engine::BoxCollider2D>()->size = {4, 4};
        target = tray->AddComponent<CashContainer>();
        target->tagToCompare = "Cash";
        // Six pictures cover the largest possible payment, three kinds with two pieces each.
        for (int i = 0; i < 6; ++i) {
            auto* inner = Engine::Object::Create("Inner" + std::to_string(i), tray);
            inner->SetActive(false);
            target->innerObjectList.emplace_back(inner);
        }
        target->onHandleInteraction.AddListener([this](Engine::Object* piece) { accepted.push_back(piece); });
    }

    CashPaymentHandler* game = nullptr;
    VexoBase::GameUtils::Scripts::Counter* counter = nullptr;
    CashContainer* target = nullptr;
    std::vector<Engine::Object*> accepted;
};

TEST_F(CashPaymentTest, OneOrTwoOfEachKindShowAndTheCountersTargetIsThatMany) {
    Run(0.1f);
    int shown = 0;
    for (int n = 0; n < 3; ++n) {
        // The choice is random, so the test checks its bounds and adds up what it finds, then
        // compares the counter with that sum.
        auto pieces = game->ShownPieces(n);
        EXPECT_TRUE(pieces.size() == 1 || pieces.size() == 2);
        shown += int(pieces.size());
        for (auto* p : pieces) EXPECT_FALSE(p->activeSelf());  // hidden until the game starts
    }
    EXPECT_EQ(counter->targetValue, shown);
    EXPECT_EQ(game->_counterSum, shown);
    EXPECT_FALSE(game->object().GetComponent<Engine::SpriteRenderer>()->enabled());
    game->StartGame();
    // Two fade durations bring both the pieces and the root's own picture fully in.
    Run(2 * CashPaymentHandler::kFadeDuration + 0.1f);
    for (int n = 0; n < 3; ++n)
        for (auto* p : game->ShownPieces(n)) {
            EXPECT_TRUE(p->activeSelf());
            EXPECT_FLOAT_EQ(p->GetComponent<Engine::SpriteRenderer>()->color.a, 1);
        }
    EXPECT_TRUE(game->object().GetComponent<Engine::SpriteRenderer>()->enabled());
}

TEST_F(CashPaymentTest, OverManySeedsTheTargetRunsFrom3To6) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeded before the new handler exists, so that its choice in the frame below starts from
        // a known state. Fixed seeds make the result the same on every run.
        Engine::Random::Shared().Seed(seed);
        auto* root = Engine::Object::Create("Seed" + std::to_string(seed));
        auto* count = root->AddComponent<VexoBase::GameUtils::Scripts::Counter>();
        auto* other = root->AddComponent<CashPaymentHandler>();
        // The new handler borrows the fixture's pieces. Only the number it chooses matters here,
        // so sharing them does no harm to the check.
        other->currencyObjectList1 = game->currencyObjectList1;
        other->currencyObjectList2 = game->currencyObjectList2;
        other->currencyObjectList3 = game->currencyObjectList3;
        Run(kFrame);
        int shown = 0;
        for (int n = 0; n < 3; ++n) shown += int(other->ShownPieces(n).size());
        EXPECT_EQ(count->targetValue, shown);
        seen.insert(shown);
    }
    // A set is sorted, so its first and last entries are the smallest and largest totals. One
    // piece of each kind gives 3 and two of each give 6; both extremes have to turn up, and
    // nothing outside them.
    EXPECT_EQ(*seen.begin(), 3);
    EXPECT_EQ(*seen.rbegin(), 6);
}

TEST_F(CashPaymentTest, TheTargetTakesItsOwnTagShowsAPictureForEachAndLeavesThePiece) {
    Run(0.1f);
    game->StartGame();
    Run(2.2f);
    Engine::Object* cash = game->ShownPieces(0)[0];
    glm::vec2 from = XY(*cash);
    Drag(from, XY(target->object()));
    ASSERT_EQ(accepted, std::vector<Engine::Object*>{cash});
    EXPECT_TRUE(target->innerObjectList[0]->activeSelf());
    EXPECT_FALSE(target->innerObjectList[1]->activeSelf());
    // The tray reports the piece but does not adopt it, so whoever listens to the event decides
    // what happens to it.
    EXPECT_EQ(cash->parent(), &game->object());  // not placed in the target
    Engine::Object* button = game->ShownPieces(2)[0];
    Drag(XY(*button), XY(target->object()));
    EXPECT_EQ(accepted.size(), 1u);  // another tag is refused
    // The refused piece must not use up a picture, or the next accepted one would skip a place.
    EXPECT_EQ(target->_innerIndexCount, 1);
    // More pieces than pictures: the extra one is taken and shows nothing.
    target->innerObjectList.resize(1);
    // One picture is left, at index 0, and the tray's index already stands at 1. The piece must
    // still be accepted, without reading past the end of the list.
    Engine::Object* second = game->ShownPieces(1)[0];
    Drag(XY(*second), XY(target->object()));
    EXPECT_EQ(accepted.size(), 2u);
}

}  // namespace
