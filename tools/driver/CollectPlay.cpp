/*
 * Plays the collect games as a finger would, by reading the scene's objects and sending taps,
 * drags and holds through a Pointer. OpenCollectStep moves one scene nearer to a game, and
 * PlayCollectGame then repeats look, act and step until another game is ready or the flow has left
 * its scenes. Nothing is remembered between two looks except which game was running at the start,
 * so each move is chosen afresh from what is on screen. CollectFlowGames works without a running
 * scene, reading the games' names from the sequence's data.
 */
#include "CollectPlay.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Node.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Data.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "_SuperMarket/Scripts/CTODataStorage.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOGamePlaySetup.h"
#include "_SuperMarket/Scripts/CollectTheObjects/CTOSetupListItem.h"
#include "_SuperMarket/Scripts/CollectTheObjects/GameFlowManager.h"
#include "_SuperMarket/Scripts/CollectTheObjects/SceneLoader.h"

namespace Driver {
namespace {

using SuperMarket::CollectTheObjects::CTOGamePlaySetup;
using SuperMarket::CollectTheObjects::CTOSetupListItem;
using SuperMarket::CollectTheObjects::GameFlowManager;
using SuperMarket::CollectTheObjects::SceneLoader;

// Measured on the runtime's clock, so a slow machine does not use it up sooner.
constexpr float kLimit = 300;        // seconds of game time that one game may take
constexpr float kSettle = 0.1f;      // seconds between two looks
constexpr float kAfterMove = 0.3f;   // seconds after a move
constexpr float kScrollHold = 0.5f;  // seconds that a scroll arrow is held
constexpr int kDragSteps = 20, kHoldSteps = 10;
const char* const kThemes[] = {"Fruits", "Bakery", "Toys"};

float Now() { return Engine::Runtime::Current().time(); }
std::string SceneName() { return Engine::Runtime::Current().scenes().active().name(); }
glm::vec2 Middle(const glm::vec4& r) { return {r.x + r.z / 2, r.y + r.w / 2}; }

// The whole rectangle must fit, over the full screen height: one that is partly cut off counts as
// out of view even if its middle shows.
bool Inside(const glm::vec4& r, float left, float right) {
    glm::ivec2 s = Engine::Screen::size();
    return r.x >= left && r.x + r.z <= right && r.y >= 0 && r.y + r.w <= float(s.y);
}

// The current prefab counts only while the game scene is active; in any other scene this gives
// null.
Engine::Object* Game() {
    Engine::Object* game = GameFlowManager::currentActivePrefab.get();
    return game && SceneName() == SceneLoader::CollectTheObjects_GameScene ? game : nullptr;
}

// False means that no touch was sent, because the object is null, has no place or is not wholly on
// screen; the caller can look again later.
bool Tap(Engine::Object* o, const Pointer& pointer) {
    if (!o) return false;
    auto r = ScreenRect(*o);
    glm::ivec2 s = Engine::Screen::size();
    if (!r || !Inside(*r, 0, float(s.x))) return false;
    pointer.Tap(Middle(*r));
    return true;
}

/// The thought and the intro: taps the list once it has come up.
bool TapTheList(Engine::Object& game, const Pointer& pointer) {
    // A button without a collider qualifies, but one whose collider is disabled is passed over.
    // One tap is made per call.
    for (Engine::Button* b : game.GetComponentsInChildren<Engine::Button>()) {
        auto* box = b->object().GetComponent<Engine::Collider2D>();
        if (b->interactable && (!box || box->enabled()) && Tap(&b->object(), pointer)) return true;
    }
    return false;
}

/// The shelf: drags a listed good that the banner has not ticked into the cart, scrolling the shelf by its arrows
/// until one is in view.
bool FillTheCart(App::Application& app, Engine::Object& game, const Pointer& pointer) {
    auto* shelf = game.GetComponentInChildren<CTOGamePlaySetup>();
    auto* banner = game.GetComponentInChildren<CTOSetupListItem>();
    if (!shelf || !banner || banner->itemsBannerList.empty() || shelf->shelfsArray.empty() || !shelf->cart)
        return false;
    // An entry's second child is its tick, so an inactive one means the good is still to be
    // fetched. Entry names are matched against the sprite names on the shelf, not against the
    // items' object names.
    std::set<std::string> wanted;
    for (auto& entry : banner->itemsBannerList)
        if (entry && entry->children().size() > 1 && !entry->child(1)->activeSelf()) wanted.insert(entry->name());
    Engine::Object* left = FindActive(app, "Left");
    Engine::Object* right = FindActive(app, "Right");
    auto leftRect = left ? ScreenRect(*left) : std::nullopt;
    auto rightRect = right ? ScreenRect(*right) : std::nullopt;
    // The usable strip runs between the arrows' inner edges: a left arrow at x 20 with width 100
    // makes it start at 120. A missing arrow leaves the screen's edge as the limit.
    float from = leftRect ? leftRect->x + leftRect->z : 0;
    float to = rightRect ? rightRect->x : float(Engine::Screen::size().x);
    auto cart = ScreenRect(*shelf->cart);
    if (!cart) return false;
    // Remembers the wanted good out of view whose middle is nearest the screen's centre. At width
    // 1280 the centre is 640, so a good at -100 (740 away) beats one at 1400 (760 away), and the
    // left arrow is held.
    Engine::Object* ahead = nullptr;
    float aheadX = 0;
    for (auto& child : shelf->shelfsArray.front()->children()) {
        Engine::Object* item = child.get();
        auto* box = item->GetComponent<Engine::BoxCollider2D>();
        auto* picture = item->GetComponent<Engine::SpriteRenderer>();
        if (!box || !box->enabled() || !picture || !picture->sprite || !wanted.count(picture->sprite->name())) continue;
        auto r = ScreenRect(*item);
        if (!r) continue;
        if (Inside(*r, from, to)) {
            // Twenty moves cover the way in steps of 5%, the last landing exactly on the cart's
            // middle; ten more stay there before the release. Only one good is moved per call, as
            // the shelf and banner must be read again afterwards.
            glm::vec2 a = Middle(*r), b = Middle(*cart);
            pointer.down(a);
            for (int i = 1; i <= kDragSteps; ++i) pointer.move(a + (b - a) * (float(i) / float(kDragSteps)));
            for (int i = 0; i < kHoldSteps; ++i) pointer.move(b);
            pointer.up();
            return true;
        }
        float x = Middle(*r).x;
        if (!ahead || std::abs(x - float(Engine::Screen::size().x) / 2) <
                          std::abs(aheadX - float(Engine::Screen::size().x) / 2)) {
            ahead = item;
            aheadX = x;
        }
    }
    if (!ahead) return false;
    Engine::Object* arrow = aheadX < float(Engine::Screen::size().x) / 2 ? left : right;
    auto arrowRect = arrow ? ScreenRect(*arrow) : std::nullopt;
    if (!arrowRect) return false;
    // Time has to pass between press and release for this to be a hold. The next call measures the
    // shelf anew and either drags or scrolls on.
    pointer.down(Middle(*arrowRect));
    pointer.step(kScrollHold);
    pointer.up();
    return true;
}

}  // namespace

// Searches the object tree depth first and stops at the first flow that yields games; the result
// is empty if there is none. Children go on a stack, so the last child is visited first.
std::vector<std::string> CollectFlowGames(const Engine::Node& sequence, const Engine::LoadEnvironment& env) {
    std::vector<std::string> games;
    std::vector<const Engine::Node*> stack{&sequence};
    while (!stack.empty() && games.empty()) {
        const Engine::Node* object = stack.back();
        stack.pop_back();
        if (!object->IsMap()) continue;
        if (const Engine::Node* components = object->Find("components"); components && components->IsMap())
            if (const Engine::Node* flow = components->Find("GameFlowManager"))
                if (const Engine::Node* json = flow->Find("gameFlowJson"); json && json->IsString() && env.loadAsset)
                    if (auto text = std::dynamic_pointer_cast<Engine::TextAsset>(
                            env.loadAsset("TextAsset", json->AsString()))) {
                        // Only the first entry of the flow data is used; empty data lets the
                        // search go on.
                        auto data = SuperMarket::CTOFetchData::Parse(text->text, text->address);
                        if (!data.gameFlowDataArray.empty())
                            for (const std::string& address : data.gameFlowDataArray.front().gamePrefabsFlow) {
                                // "Games/Shelf.prefab" gives "Shelf". Without a slash `rfind`
                                // gives npos, which plus one wraps to 0 and keeps the whole text;
                                // a missing suffix likewise cuts nothing.
                                std::string name = address.substr(address.rfind('/') + 1);
                                games.push_back(name.substr(0, name.rfind(".prefab")));
                            }
                    }
        if (const Engine::Node* children = object->Find("children"); children && children->IsList())
            for (const Engine::Node& c : children->AsList()) stack.push_back(&c);
    }
    return games;
}

bool IsCollectScene(const std::string& scene) {
    return scene == SceneLoader::HomeScene || scene == SceneLoader::CollectTheObjects_SelectionScene ||
           scene == SceneLoader::CollectTheObjects_GameScene;
}

// Without a loader nothing is blocked here; PlayCollectGame asks TouchBlocked as well.
bool CollectTouchBlocked() {
    SceneLoader* loader = SceneLoader::Instance();
    return loader && (loader->switching() || (loader->blockingPanel && loader->blockingPanel->activeSelf()));
}

// Empty while touch is blocked too, so a name means that the game can be played now.
// "Shelf(Clone)" is given as "Shelf".
std::string CollectGameName() {
    Engine::Object* game = Game();
    if (!game || CollectTouchBlocked()) return {};
    std::string name = game->name();
    if (size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    return name;
}

// Makes at most one tap, so it has to be called again after each scene change. False means nothing
// was tapped, which includes being in the game scene already.
bool OpenCollectStep(App::Application& app, const Pointer& pointer) {
    std::string scene = SceneName();
    if (scene == SceneLoader::HomeScene) return Tap(FindActive(app, "PlayButton"), pointer);
    if (scene == SceneLoader::CollectTheObjects_SelectionScene) {
        const char* theme = kThemes[Engine::Random::Shared().Range(0, int(std::size(kThemes)))];
        return Tap(FindActive(app, theme), pointer);
    }
    return false;
}

// An empty result means success, any text is the reason for failure. The first game is kept by
// handle to tell it from its successor.
std::string PlayCollectGame(App::Application& app, const Pointer& pointer) {
    Engine::Handle<Engine::Object> first(Game());
    if (!first || CollectTouchBlocked()) return "no game is running";
    float until = Now() + kLimit;
    while (Now() < until) {
        std::string scene = SceneName();
        // The selection scene counts as the end, but only once its transition is over, so the
        // caller gets a screen that takes touch.
        if (!IsCollectScene(scene) || scene == SceneLoader::CollectTheObjects_SelectionScene) {
            if (!CollectTouchBlocked()) return {};  // the flow is over, or was left
            pointer.step(kSettle);
            continue;
        }
        Engine::Object* game = Game();
        bool busy = CollectTouchBlocked() || TouchBlocked();
        // Another game is up and free to touch, so the first one is done and the next call can
        // start on this one.
        if (game && game != first.get() && !busy) return {};
        if (!game || game != first.get() || busy) {
            pointer.step(kSettle);
            continue;
        }
        // A shelf setup beneath the game tells the cart phase from the thought and intro, where
        // the list is tapped.
        bool moved = game->GetComponentInChildren<CTOGamePlaySetup>() ? FillTheCart(app, *game, pointer)
                                                                      : TapTheList(*game, pointer);
        // Every pass that does not return steps the clock, even when no move was possible;
        // otherwise the time limit could not end the loop.
        pointer.step(moved ? kAfterMove : kSettle);
    }
    return "gave up after " + std::to_string(int(kLimit)) + " s of game time";
}

}  // namespace Driver
