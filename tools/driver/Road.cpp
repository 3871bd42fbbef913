/*
 * Finds the way through the app's menus to a named sequence and plays its games with a simulated
 * finger. The menu data is first read into entries that tie each sequence to the tile and button
 * leading to it. Opening then looks at the current scene again and again and makes the one press
 * that leads nearer, while playing picks a strategy by the game's name or component types and
 * calls it until the game gives way to the next. All waiting goes through the pointer's step, and
 * the limits count game time. At the end a small adapter offers all this as the driver's
 * sequences.
 */
#include "Road.h"

#include "CollectPlay.h"
#include "ColouringPlay.h"
#include "DressUpPlay.h"
#include "Driver.h"
#include "DrivingPlay.h"
#include "FishingPlay.h"
#include "MarketPlay.h"
#include "PuzzlePlay.h"
#include "TappingPlay.h"
#include "TracingPlay.h"

#include <algorithm>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Node.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "KidsAppPlugin/Modules/AnalyticsService/AnalyticsHandler.h"
#include "KidsAppPlugin/PluginManager.h"
#include "VexoBase/Core/GameSequenceHandler.h"
#include "VexoBase/Core/MiniGame.h"
#include "VexoBase/MainApp/SubSelectionSceneHandler.h"

namespace Driver {
namespace {

using VexoBase::Core::Scripts::GameSequenceHandler;
using VexoBase::Core::Scripts::MiniGame;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kOpenLimit = 120;     // seconds of game time that `open` may take
constexpr float kPlayLimit = 300;     // seconds of game time that `play` may take
constexpr float kSettle = 0.1f;       // seconds between two looks while the app is busy
constexpr float kAfterMove = 0.25f;   // seconds after a strategy's move
constexpr float kScrollStep = 0.35f;  // of the screen's width, one drag of a scroll view
constexpr int kScrollDragSteps = 40;  // frames of one drag of a scroll view

// The limits below are measured on this clock, so a loop that finds nothing to do has to step the
// pointer, or its limit would never come.
float Now() { return Engine::Runtime::Current().time(); }

/// A text of the data as written: a string without its quotes.
std::string Text(const Engine::Node& n) { return n.IsString() ? n.AsString() : n.ToText(); }

// ---- reading the menus' data

std::vector<const Engine::Node*> ComponentsNamed(const Engine::Node& object, const std::string& type,
                                                 const Engine::LoadEnvironment& env, int depth = 0) {
    std::vector<const Engine::Node*> found;
    // The depth limit ends a chain of templates that use each other in a circle.
    if (!object.IsMap() || depth > 8) return found;
    if (const Engine::Node* use = object.Find("use"); use && use->IsString() && env.findTemplate)
        if (auto used = env.findTemplate(use->AsString()))
            for (const Engine::Node* n : ComponentsNamed(*used, type, env, depth + 1)) found.push_back(n);
    // The template's components come first and the object's own after them. They are not merged,
    // so a type present in both gives two entries.
    if (const Engine::Node* components = object.Find("components")) {
        auto look = [&](const Engine::Node& map) {
            if (const Engine::Node* c = map.Find(type)) found.push_back(c);
        };
        // The data may hold the components as one map keyed by type or as a list of such maps.
        if (components->IsMap()) look(*components);
        if (components->IsList())
            for (const Engine::Node& e : components->AsList()) look(e);
    }
    return found;
}

/// Every object's data below `object` (itself included), in tree order, with the name it will have.
void Walk(const Engine::Node& object, const Engine::LoadEnvironment& env,
          const std::function<void(const Engine::Node&, const std::string& name)>& visit, int depth = 0) {
    // Children and templates both add to the depth, so a template that contains itself stops here
    // too.
    if (!object.IsMap() || depth > 32) return;
    // What the data leaves inactive, with everything beneath it, no child can reach.
    if (const Engine::Node* active = object.Find("active"); active && active->IsBool() && !active->AsBool()) return;
    std::string name = "Object";
    const Engine::Node* use = object.Find("use");
    std::shared_ptr<const Engine::Node> used =
        use && use->IsString() && env.findTemplate ? env.findTemplate(use->AsString()) : nullptr;
    // The later source wins: "Object" is the fallback, the template's name replaces it, and the
    // object's own name replaces both.
    if (used)
        if (const Engine::Node* n = used->Find("name")) name = Text(*n);
    if (const Engine::Node* n = object.Find("name")) name = Text(*n);
    visit(object, name);
    // The template's children are visited before the object's own. The visitor gets the object's
    // bare data, so it has to look into the template itself, as ComponentsNamed does.
    if (used)
        if (const Engine::Node* children = used->Find("children"); children && children->IsList())
            for (const Engine::Node& c : children->AsList()) Walk(c, env, visit, depth + 1);
    if (const Engine::Node* children = object.Find("children"); children && children->IsList())
        for (const Engine::Node& c : children->AsList()) Walk(c, env, visit, depth + 1);
}

// Gives "Farm" for "Canvas/Tiles/Farm", and the whole text when there is no slash.
std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> GamesOf(const std::string& sequence, const Engine::LoadEnvironment& env) {
    std::vector<std::string> games;
    auto data = env.findTemplate ? env.findTemplate(sequence) : nullptr;
    if (!data) return games;
    for (const Engine::Node* runner : ComponentsNamed(*data, "GameSequenceHandler", env)) {
        const Engine::Node* random = runner->Find("haveRandomGame");
        // With random games the data does not tell which one of a group will run, so a whole group
        // becomes one entry: the names A and B are listed as "A|B". A group without names still
        // adds an empty entry, which keeps one entry for each group.
        if (random && random->IsBool() && random->AsBool()) {
            if (const Engine::Node* groups = runner->Find("_miniGameGroupPrefabAddresses"); groups && groups->IsList())
                for (const Engine::Node& g : groups->AsList()) {
                    std::string joined;
                    if (const Engine::Node* names = g.Find("miniGamesGroup"); names && names->IsList())
                        for (const Engine::Node& n : names->AsList()) joined += (joined.empty() ? "" : "|") + Text(n);
                    games.push_back(joined);
                }
        } else if (const Engine::Node* list = runner->Find("miniGamePrefabAddresses"); list && list->IsList()) {
            for (const Engine::Node& n : list->AsList()) games.push_back(Text(n));
        }
    }
    return games;
}

// ---- the scene and the pointer

Engine::Scene& Active() { return Engine::Runtime::Current().scenes().active(); }

std::string SceneName() { return Active().name(); }

GameSequenceHandler* Runner() {
    GameSequenceHandler* runner = GameSequenceHandler::Instance();
    // An instance alone is not enough: outside the scene "Game" the answer is null, which
    // PlayCurrentGame reads as the game having been left.
    return runner && SceneName() == "Game" ? runner : nullptr;
}

// The rectangle is a corner in x and y with width and height in z and w: (100, 40, 60, 20) has its
// centre at (130, 50).
glm::vec2 Centre(const glm::vec4& r) { return {r.x + r.z / 2, r.y + r.w / 2}; }

bool OnScreen(glm::vec2 p) {
    glm::ivec2 s = Engine::Screen::size();
    // The far edges are excluded: on a screen 800 pixels wide, x = 799 is on it and x = 800 is
    // not.
    return p.x >= 0 && p.y >= 0 && p.x < float(s.x) && p.y < float(s.y);
}

/// Taps an object at the middle of its rectangle; false when it has none on screen.
bool Press(Engine::Object* o, const Pointer& pointer) {
    if (!o) return false;
    auto rect = ScreenRect(*o);
    if (!rect || !OnScreen(Centre(*rect))) return false;
    pointer.Tap(Centre(*rect));
    return true;
}

/// Brings an object inside a scroll view on screen by dragging the view, then taps it.
bool ScrollToAndPress(Engine::Object* o, const Pointer& pointer) {
    if (!o) return false;
    auto rect = ScreenRect(*o);
    if (!rect) return false;
    glm::vec2 centre = Centre(*rect);
    // The full width must be in view, not just the centre; an object cut off at a side is scrolled
    // further in first.
    if (OnScreen(centre) && centre.x - rect->z / 2 >= 0 && centre.x + rect->z / 2 <= float(Engine::Screen::size().x))
        return Press(o, pointer);
    auto* view = o->GetComponentInParent<Engine::ScrollRect>();
    if (!view) return Press(o, pointer);
    auto viewRect = ScreenRect(view->object());
    glm::vec2 from = viewRect ? Centre(*viewRect) : glm::vec2(Engine::Screen::size()) / 2.0f;
    // Slowly and no farther than the object is from the middle, so that the view's inertia does not carry it past.
    const float limit = kScrollStep * float(Engine::Screen::size().x);
    // An object to the right of the middle needs a drag to the left, hence the sign. On a screen
    // 1000 wide with the centre at 1400, the distance is 500 - 1400 = -900, cut to -350, so a far
    // object takes several drags over several calls.
    float step = std::clamp(float(Engine::Screen::size().x) / 2 - centre.x, -limit, limit);
    pointer.Drag(from, from + glm::vec2(step, 0), kScrollDragSteps);
    // Gives the view time to coast before its contents are measured again.
    pointer.step(0.5f);
    // True here means that a drag was made, not a tap. OpenSequence comes round again, measures
    // anew and taps once the object is in view.
    return true;
}

/// Runs frames until touch is free, no scene load waits and `ready` holds, at most `limit` seconds.
bool Settle(const Pointer& pointer, float limit, const std::function<bool()>& ready = nullptr) {
    float until = Now() + limit;
    while (Now() < until) {
        // The look comes before the step, so when everything is ready already this returns without
        // running a frame.
        if (!TouchBlocked() && !Engine::Runtime::Current().scenes().loadPending() && (!ready || ready())) return true;
        pointer.step(kSettle);
    }
    return false;
}

bool FirstGameBegun(const std::string& sequence) {
    GameSequenceHandler* runner = Runner();
    if (!runner) return false;
    // The object's name may carry additions from its prefab and from cloning, which must go before
    // it can be compared with the name in the menus.
    std::string name = KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler::RemovePrefabAndCloneText(
        runner->object().name());
    MiniGame* game = runner->currentGame();
    // Comparing the name keeps another sequence, still running from before, from being taken for
    // the wanted one.
    return name == sequence && game && game->hasBegun() && !TouchBlocked();
}

/// Taps whatever the game offers to tap: its active buttons and clickable things, in tree order, one a move.
bool TapSomething(MiniGame& game, const Pointer& pointer) {
    std::vector<Engine::Object*> candidates;
    std::vector<Engine::Object*> stack{&game.object()};
    while (!stack.empty()) {
        Engine::Object* o = stack.back();
        stack.pop_back();
        // Looking at the object's own flag is enough, as the walk never goes beneath an inactive
        // object.
        if (!o->activeSelf()) continue;
        if (auto* button = o->GetComponent<Engine::Button>(); button && button->interactable && button->enabled())
            candidates.push_back(o);
        // Children are pushed last to first, so that the stack hands them back in tree order: for
        // A and B, B goes in first and A comes out first.
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    // The candidates are gathered before any press, so the tree is not being walked when a tap
    // changes it. One that is off screen is skipped for the next.
    for (Engine::Object* o : candidates)
        if (Press(o, pointer)) return true;
    return false;
}

}  // namespace

void Pointer::Tap(glm::vec2 pixels) const {
    down(pixels);
    up();
}

void Pointer::Drag(glm::vec2 from, glm::vec2 to, int steps) const {
    down(from);
    // Counting from 1 makes the last move land exactly on the target: four steps go to 25, 50, 75
    // and 100 percent of the way. With zero steps the finger lifts where it went down.
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / float(steps)));
    up();
}

glm::vec2 ScreenPoint(glm::vec2 world) {
    Engine::Camera* camera = Engine::Camera::main();
    // Without a camera this gives (0, 0), which looks like a real point on the screen;
    // ReachableMiddle therefore checks for a camera before it calls this.
    return camera ? camera->WorldToScreenPoint(glm::vec3(world, 0), Engine::Screen::size()) : glm::vec2(0);
}

std::optional<glm::vec2> ReachableMiddle(Engine::Object& target) {
    auto* collider = target.GetComponent<Engine::Collider2D>();
    if (!collider || !collider->isActiveAndEnabled() || !Engine::Camera::main()) return std::nullopt;
    auto [lo, hi] = collider->bounds();
    glm::vec2 screen = ScreenPoint((lo + hi) * 0.5f);
    // The pick may return a child of the target, so its parents are searched as well. If something
    // else lies on top, the target is not among them and there is no point to tap.
    for (Engine::Object* picked = Engine::Input::Get().Pick(screen); picked; picked = picked->parent())
        if (picked == &target) return screen;
    return std::nullopt;
}

Engine::Object* FindActive(App::Application& app, const std::string& name) {
    auto& scenes = app.runtime().scenes();
    // The active scene is searched first, so its object wins over one of the same name in the
    // persistent scene.
    for (auto* scene : {&scenes.active(), &scenes.persistent()}) {
        std::vector<Engine::Object*> stack;
        for (auto& root : scene->roots()) stack.push_back(root.get());
        while (!stack.empty()) {
            Engine::Object* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf()) continue;
            if (o->name() == name) return o;
            // Children are pushed in order and popped from the end, so among siblings of the same
            // name the last one is found.
            for (auto& c : o->children()) stack.push_back(c.get());
        }
    }
    return nullptr;
}

std::vector<MenuSequence> ReadMenus(App::Application& app) {
    std::vector<MenuSequence> menus;
    const Engine::Location* scene = app.catalogue().Find("Scene", "Assets/scenes/Selection.scene");
    if (!scene) return menus;
    const Engine::LoadEnvironment& env = Engine::Loader::DefaultEnvironment();
    // The menus are read from the scene's data and not from live objects, so the list is complete
    // whichever scene is showing.
    Engine::Node data = Engine::ReadYamlFile(app.catalogue().PathOf(*scene));
    auto add = [&](MenuSequence entry) {
        // The first way to a sequence is kept and later ones are dropped, before any of their
        // games are read.
        for (const MenuSequence& m : menus)
            if (m.name == entry.name) return;
        auto flowData = entry.flow && env.findTemplate ? env.findTemplate(entry.name) : nullptr;
        entry.games = flowData ? CollectFlowGames(*flowData, env) : GamesOf(entry.name, env);
        menus.push_back(std::move(entry));
    };
    // The scene's data may be the list of objects itself or a map that holds it under "objects".
    const Engine::Node* objects = data.IsList() ? &data : data.Find("objects");
    if (!objects || !objects->IsList()) return menus;
    for (const Engine::Node& root : objects->AsList())
        Walk(root, env, [&](const Engine::Node& object, const std::string&) {
            for (const Engine::Node* handler : ComponentsNamed(object, "SelectionSceneHandler", env)) {
                const Engine::Node* tiles = handler->Find("buttonDataList");
                if (!tiles || !tiles->IsList()) continue;
                for (const Engine::Node& tile : tiles->AsList()) {
                    const Engine::Node* ref = tile.Find("ButtonReference");
                    const Engine::Node* prefab = tile.Find("PrefabName");
                    const Engine::Node* sub = tile.Find("IsSubSelection");
                    if (!ref || !prefab) continue;
                    // Only the last part of the reference is kept, because OpenSequence later
                    // finds the tile by its object name and not by its path.
                    std::string tileName = LastPart(Text(*ref));
                    // Only an explicit false marks a tile that leads straight to a sequence; when
                    // the field is absent, the tile is taken to lead to a sub-selection screen. A
                    // direct entry has an empty button name.
                    if (sub && sub->IsBool() && !sub->AsBool()) {
                        add({Text(*prefab), {}, tileName, ""});
                        continue;
                    }
                    auto screen = env.findTemplate ? env.findTemplate(Text(*prefab)) : nullptr;
                    if (!screen) continue;
                    Walk(*screen, env, [&](const Engine::Node& button, const std::string& name) {
                        bool flow = !ComponentsNamed(button, "GameFlowRelay", env).empty();
                        if (ComponentsNamed(button, "SubSelectionButton", env).empty() && !flow) return;
                        std::string game;
                        int index = 0;
                        bool hasIndex = false;
                        // A button whose name does not parse gives no entry. The index is only
                        // there because the parser asks for it; the full name is kept to find the
                        // button by.
                        if (VexoBase::MainApp::SubSelectionSceneHandler::ParseButtonName(name, game, index, hasIndex))
                            add({game, {}, tileName, name, flow});
                    });
                }
            }
        });
    return menus;
}

// A second registration under the same key replaces the first. As Registry fills itself before it
// returns, a strategy registered from outside also replaces a built-in one of that key.
void PlayStrategies::Register(const std::string& key, PlayStrategy strategy) { Registry()[key] = std::move(strategy); }

std::map<std::string, PlayStrategy>& PlayStrategies::Registry() {
    static std::map<std::string, PlayStrategy> registry;
    static bool filled = false;
    if (!filled) {
        // The flag must be set before the calls below: each of them comes back here through
        // Register, and with the flag still unset that would recurse without end.
        filled = true;
        // The games' own strategies.
        RegisterColouringStrategies();
        RegisterTracingStrategies();
        RegisterPuzzleStrategies();
        RegisterTappingStrategies();
        RegisterMarketStrategies();
        RegisterDrivingStrategies();
        RegisterDressUpStrategies();
        RegisterFishingStrategies();
    }
    return registry;
}

const PlayStrategy& PlayStrategies::Generic() {
    // Kept static because callers receive a reference, which must outlive this call.
    static const PlayStrategy generic = TapSomething;
    return generic;
}

const PlayStrategy& PlayStrategies::For(MiniGame& game) {
    auto& registry = Registry();
    std::string name = KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler::RemovePrefabAndCloneText(
        game.object().name());
    // A strategy under the game's own name goes before one for a component type, so a single game
    // can be treated differently from others built on the same template.
    if (auto found = registry.find(name); found != registry.end()) return found->second;
    std::vector<Engine::Object*> stack{&game.object()};
    while (!stack.empty()) {
        Engine::Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components())
            if (const Engine::TypeInfo* type = c->type())
                for (const std::string& typeName : type->names)
                    if (typeName != "MiniGame")
                        if (auto found = registry.find(typeName); found != registry.end()) return found->second;
        for (auto& child : o->children()) stack.push_back(child.get());
    }
    return Generic();
}

std::string OpenSequence(App::Application& app, const Pointer& pointer, const std::string& name) {
    std::vector<MenuSequence> menus = ReadMenus(app);
    auto entry = std::find_if(menus.begin(), menus.end(), [&](const MenuSequence& m) { return m.name == name; });
    // An unknown name is turned down before anything is pressed, so the app stays where it was.
    if (entry == menus.end()) return "no sequence named \"" + name + "\" is reached by the menus";
    float until = Now() + kOpenLimit;
    while (Now() < until) {
        Settle(pointer, kOpenLimit);
        // Looked at before any press, so a sequence that is already running is left alone. A flow
        // entry has no runner to ask and counts as open once a collect game has a name.
        if (FirstGameBegun(name) || (entry->flow && !CollectGameName().empty())) return {};
        std::string scene = SceneName();
        bool acted = false;
        // The rating question that a finished sequence may ask is for grown-ups: the driver answers it later.
        if (Engine::Object* rating = FindActive(app, "RateUs")) {
            Engine::Object* later = rating->Find("Later");
            // After the answer the loop starts over, since the press may have changed what is on
            // screen.
            if (later && later->activeInHierarchy() && Press(later, pointer)) continue;
        }
        if (scene == "Home") {
            acted = Press(FindActive(app, "PlayButton"), pointer);
        } else if (scene == "Selection") {
            acted = ScrollToAndPress(FindActive(app, entry->tile), pointer);
        } else if (scene == "SubSelection") {
            Engine::Object* button = entry->button.empty() ? nullptr : FindActive(app, entry->button);
            // An entry reached straight from its tile has no button here, so this screen is a
            // wrong turn for it.
            bool screenMade = false;
            for (auto& root : Active().roots())
                if (!root->GetComponentsInChildren<MainApp::Scripts::SubSelectionScene::SubSelectionButton>().empty())
                    screenMade = true;
            // A missing button can mean two things. If the screen already has sub-selection
            // buttons, it is the wrong one and must be left; if it has none, it is still being
            // made and the loop waits.
            if (button)
                acted = ScrollToAndPress(button, pointer);
            else if (screenMade)
                acted = Press(FindActive(app, "BackButton"), pointer);
        } else if (scene == "Game") {
            GameSequenceHandler* runner = Runner();
            std::string running =
                runner
                    ? KidsAppPlugin::Modules::AnalyticsService::Analytics::AnalyticsHandler::RemovePrefabAndCloneText(
                          runner->object().name())
                    : std::string();
            // Another sequence, or the wanted one when it is already over, is left through the
            // menu to be opened anew. The wanted one that is still starting is not touched, and
            // the loop waits for its first game.
            if (running != name || (runner && runner->sequenceOver()))
                acted = Press(FindActive(app, "BackButton"), pointer);
        } else if (IsCollectScene(scene)) {
            acted = entry->flow ? OpenCollectStep(app, pointer) : Press(FindActive(app, "BackButton"), pointer);
        } else if (scene == "MoreApps") {
            acted = Press(FindActive(app, "BackButton"), pointer);
        }
        // Reached with nothing pressed when the scene is unknown, a load is under way or the
        // object is not there yet; the step lets time pass before the next look.
        if (!acted) pointer.step(kSettle);
    }
    return "the sequence \"" + name + "\" did not begin within " + std::to_string(int(kOpenLimit)) + " s";
}

std::string PlayCurrentGame(App::Application& app, const Pointer& pointer) {
    if (IsCollectScene(SceneName())) return PlayCollectGame(app, pointer);
    GameSequenceHandler* runner = Runner();
    MiniGame* start = runner ? runner->currentGame() : nullptr;
    if (!runner || !start || runner->sequenceOver()) return "no game is running";
    // The first game is kept only to be compared with the current one, to notice when the sequence
    // has moved on.
    Engine::Handle<MiniGame> first(start);
    float until = Now() + kPlayLimit;
    while (Now() < until) {
        // Fetched anew on every pass, because a strategy runs frames and the scene may have
        // changed meanwhile.
        runner = Runner();
        if (!runner) return {};  // the scene was left
        if (runner->sequenceOver()) return {};
        MiniGame* current = runner->currentGame();
        // Returns only when the next game has begun and takes touch, so that a following call
        // finds a game it can play at once. An empty text means success.
        if (current && current != first.get() && current->hasBegun() && !TouchBlocked()) return {};
        // Between games, during an ending and while touch is blocked, no strategy is called; time
        // just passes.
        if (!current || !current->hasBegun() || current->hasEnded() || TouchBlocked()) {
            pointer.step(kSettle);
            continue;
        }
        // The strategy is looked up for the current game on each pass. One that made a move is
        // given 0.25 s to take effect, while one that found nothing to do is asked again after 0.1
        // s.
        bool moved = PlayStrategies::For(*current)(*current, pointer);
        pointer.step(moved ? kAfterMove : kSettle);
    }
    return "gave up after " + std::to_string(int(kPlayLimit)) + " s of game time";
}

std::string CurrentGameName() {
    if (IsCollectScene(SceneName())) return CollectGameName();
    GameSequenceHandler* runner = Runner();
    if (!runner || runner->sequenceOver()) return {};
    // The name is given as the object bears it, without the trimming done for comparisons; an
    // empty text stands for no game.
    MiniGame* game = runner->currentGame();
    return game ? game->object().name() : std::string();
}

bool TouchBlocked() {
    PluginManager* facade = PluginManager::Instance();
    return (facade && facade->IsTouchEnabled()) || CollectTouchBlocked();
}

namespace {

// Keeps no state of its own: each call reads the menus or the scene afresh. Opening and playing
// are refused while the app is paused, whereas the list and the current game can still be asked
// for.
class Menus : public Sequences {
public:
    std::vector<SequenceInfo> List(Driver& driver) override {
        std::vector<SequenceInfo> list;
        for (MenuSequence& m : ReadMenus(driver.app())) list.push_back({std::move(m.name), std::move(m.games)});
        return list;
    }
    std::string Open(Driver& driver, const std::string& name) override {
        if (driver.app().paused()) return "the app is paused";
        return OpenSequence(driver.app(), PointerOf(driver), name);
    }
    std::string Play(Driver& driver) override {
        if (driver.app().paused()) return "the app is paused";
        return PlayCurrentGame(driver.app(), PointerOf(driver));
    }
    std::optional<std::string> CurrentGame(Driver&) override {
        std::string name = CurrentGameName();
        return name.empty() ? std::nullopt : std::optional<std::string>(name);
    }

private:
    static Pointer PointerOf(Driver& driver) {
        Pointer p;
        // The callbacks hold the driver by reference, so a pointer must not outlive it; here one
        // is made for each call and used only within it.
        p.step = [&driver](float seconds) { driver.Step(seconds); };
        p.down = [&driver](glm::vec2 at) { driver.Down(at.x, at.y); };
        p.move = [&driver](glm::vec2 at) { driver.Move(at.x, at.y); };
        p.up = [&driver] { driver.Up(); };
        return p;
    }
};

}  // namespace

std::unique_ptr<Sequences> MenuSequences() {
    // These strategies are not in the list that Registry fills in by itself, so they are added
    // here, before the first sequence can be played.
    RegisterShoppingStrategies();
    return std::make_unique<Menus>();
}

}  // namespace Driver
