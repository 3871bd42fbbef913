/*
 * Runs the app without a window and steers it by text commands, answering each with one line of
 * JSON. `Serve` reads the lines and `Execute` carries each out, mostly by way of `Step`, which
 * runs frames of fixed length; game time stands still between commands. Log lines, analytics
 * events, opened links and sounds gather meanwhile, and `Answer` hands them over and empties them,
 * so each answer tells what happened since the one before. `Tree` describes the active objects,
 * with ids that stay the same from one call to the next while an object lives.
 */
#include "Driver.h"

#include "Road.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Http.h"
#include "Engine/Platform/Links.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Type.h"
#include "Engine/Services/LocalAnalyticsService.h"

namespace Driver {
namespace {

constexpr float kMaxStep = 600.0f;  // seconds one `step` may run

using json = nlohmann::ordered_json;

// An object without a rectangle gives JSON null. The values are already rounded, so the casts cut
// nothing off.
json RectJson(const Engine::Object& o) {
    auto rect = Driver::ScreenRect(o);
    if (!rect) return nullptr;
    return json::array({int(rect->x), int(rect->y), int(rect->z), int(rect->w)});
}

// Each value keeps its own JSON type through the visit; if a parameter name comes twice, the later
// value stands.
json EventJson(const Engine::LocalAnalyticsService::LoggedEvent& event) {
    json parameters = json::object();
    for (const auto& p : event.parameters) std::visit([&](const auto& value) { parameters[p.name] = value; }, p.value);
    return {{"name", event.name}, {"parameters", parameters}};
}

}  // namespace

struct Driver::Collected {
    json log = json::array();
    int listener = 0;
    // An address alone can't identify an object, since a new one may be created where an old one
    // was destroyed. The weak token tells them apart without keeping anything alive.
    std::map<const Engine::Object*, std::pair<std::weak_ptr<Engine::LifetimeToken>, int>> ids;
    // Ids start at 1 because `Tree` uses 0 for "no parent".
    int nextId = 1;

    int IdOf(const Engine::Object* o) {
        auto it = ids.find(o);
        // A token may still be held somewhere after its object has gone, so `alive` is checked as
        // well as expiry. In either case the entry is overwritten with a fresh id, and old ids are
        // not given out again.
        if (it != ids.end() && !it->second.first.expired() && it->second.first.lock()->alive) return it->second.second;
        ids[o] = {o->lifetime(), nextId};
        return nextId++;
    }
};

std::optional<glm::vec4> Driver::ScreenRect(const Engine::Object& object) {
    auto& o = const_cast<Engine::Object&>(object);
    // The bounds start out inverted, minimum 1 and maximum -1, so an object with neither a
    // collider nor a renderer fails the test below and gives nothing.
    std::pair<glm::vec2, glm::vec2> b{glm::vec2(1), glm::vec2(-1)};
    if (auto* c = o.GetComponent<Engine::Collider2D>())
        b = c->bounds();
    else if (auto* r = o.GetComponent<Engine::Renderer>())
        b = r->bounds();
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera || b.first.x > b.second.x) return std::nullopt;
    glm::ivec2 screen = Engine::Screen::size();
    glm::vec2 a = camera->WorldToScreenPoint(glm::vec3(b.first, 0), screen);
    glm::vec2 z = camera->WorldToScreenPoint(glm::vec3(b.second, 0), screen);
    // The projection may swap which corner is lower, so the corners are sorted again: (100, 300)
    // and (200, 220) give the origin (100, 220) and the size (100, 80). Rounding the corners
    // before subtracting keeps the size whole.
    glm::vec2 lo = glm::round(glm::min(a, z)), hi = glm::round(glm::max(a, z));
    return glm::vec4(lo, hi - lo);
}

Driver::Driver(App::Options options) : collected_(std::make_unique<Collected>()) {
    options.headless = true;
    Engine::Log::SetEcho(false);
    // The listener is added before the app is built, so that lines logged during start-up reach
    // the first answer. It holds a plain pointer to `Collected` and must be removed before that is
    // destroyed.
    collected_->listener =
        Engine::Log::AddListener([c = collected_.get()](Engine::LogLevel level, std::string_view text) {
            c->log.push_back({{"level", Engine::Log::LevelName(level)}, {"text", std::string(text)}});
        });
    app_ = std::make_unique<App::Application>(options);
    SetSequences(MenuSequences());
    // This hook is static and so shared: building a driver sets it for all of them.
    touchBlocked = &TouchBlocked;
    // The first frame loads the first scene: the first answer already sees it.
    Frame();
}

Driver::~Driver() {
    // The app goes first, while the listener still works, so lines logged as it shuts down have
    // somewhere to go. Only then is the listener removed, before the members are destroyed.
    app_.reset();
    Engine::Log::RemoveListener(collected_->listener);
}

void Driver::Frame() {
    app_->Frame(kFrame);
    // Sound time keeps step with game time, so that clips end on the same frame in every run.
    Engine::AudioDevice& audio = app_->audio();
    // Only a loopback device is rendered by hand here, one frame's worth at a time: at 48000
    // samples a second that is 800.
    if (audio.GetKind() == Engine::AudioDevice::Kind::Loopback)
        audio.RenderFloat(int(std::lround(audio.SampleRate() * kFrame)));
}

void Driver::Step(float seconds) {
    // While paused, a `step` command still answers ok although no frame has run, and pointer
    // events are pushed without a frame to follow them.
    if (app_->paused()) return;
    // Rounds to the nearest whole frame: 0.6 s gives 36 frames, and 0 s still gives one.
    int frames = std::max(1, int(std::lround(seconds / kFrame)));
    for (int i = 0; i < frames; ++i) Frame();
}

void Driver::Down(float x, float y) {
    // The event is pushed before the frame runs, so that this frame can already see it; `Move` and
    // `Up` keep the same order.
    Engine::Input::Get().PushDown({x, y});
    Step(kFrame);
}

void Driver::Move(float x, float y) {
    Engine::Input::Get().PushMove({x, y});
    Step(kFrame);
}

void Driver::Up() {
    Engine::Input::Get().PushUp();
    Step(kFrame);
}

bool Driver::Idle() { return app_->catalogue().Idle() && app_->http().Idle(); }

std::string Driver::Answer(bool ok, const std::string& error, const std::string& extraKey,
                           const std::string& extraJson) {
    json a;
    a["ok"] = ok;
    if (!ok) a["error"] = error;
    a["scene"] = app_->runtime().scenes().active().name();
    // Asked before the log is taken, so anything logged while finding the game is part of this
    // same answer.
    std::optional<std::string> game = sequences_ ? sequences_->CurrentGame(*this) : std::nullopt;
    a["game"] = game ? json(*game) : json(nullptr);
    a["blocked"] = touchBlocked ? touchBlocked() : false;
    // The exchange leaves an empty array behind, so no line is reported twice. Failed commands
    // empty it too.
    a["log"] = std::exchange(collected_->log, json::array());
    json events = json::array();
    for (const auto& event : app_->analytics().TakeLoggedEvents()) events.push_back(EventJson(event));
    a["events"] = events;
    a["opened"] = app_->links().TakeOpened();
    a["sounds"] = app_->audio().TakePlayedClipNames();
    // The text is parsed so that it nests as JSON and not as a quoted string; it must therefore be
    // valid JSON whenever a key is given.
    if (!extraKey.empty()) a[extraKey] = json::parse(extraJson);
    return a.dump();
}

std::string Driver::Tree() {
    json objects = json::array();
    std::vector<std::pair<Engine::Object*, int>> stack;
    // The stack gives back last what went in first, so the active scene's objects are listed
    // before the persistent ones. Pushing roots and children in reverse keeps siblings in order,
    // and a parent comes before its children.
    for (auto* scene : {&app_->runtime().scenes().persistent(), &app_->runtime().scenes().active()})
        for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it) stack.emplace_back(it->get(), 0);
    while (!stack.empty()) {
        auto [o, parent] = stack.back();
        stack.pop_back();
        // Skipping an inactive object skips everything below it, as its children are not pushed.
        if (!o->activeSelf()) continue;
        int id = collected_->IdOf(o);
        json components = json::object();
        for (auto& c : o->components()) {
            const Engine::TypeInfo* type = Engine::TypeRegistry::Get().Of(*c);
            if (!type) continue;
            json fields = json::object();
            // Only plain fields are written. The pointer is turned into a `Component` pointer
            // before it loses its type, so `write` gets the address of that base.
            for (auto& f : type->fields)
                if (f.plain)
                    fields[f.name] = json::parse(
                        f.write(static_cast<const void*>(static_cast<const Engine::Component*>(c.get()))).ToJson());
            // Components are keyed by type name, so of two with the same type on one object the
            // later one is shown.
            components[type->name] = fields;
        }
        objects.push_back({{"id", id},
                           {"parent", parent ? json(parent) : json(nullptr)},
                           {"name", o->name()},
                           {"rect", RectJson(*o)},
                           {"components", components}});
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.emplace_back(it->get(), id);
    }
    return objects.dump();
}

std::string Driver::Execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    auto done = [&](const std::string& error) { return Answer(error.empty(), error, "", ""); };
    auto fail = [&](const std::string& error) { return Answer(false, error, "", ""); };
    std::string rest;
    // Finds words left over after the arguments, so that "step 1 2" is refused and not run as
    // "step 1".
    auto trailing = [&] { return bool(in >> rest); };
    try {
        if (command == "step") {
            float seconds = 0;
            if (!(in >> seconds) || trailing() || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxStep)
                return fail("step wants a number of seconds from 0 to 600");
            Step(seconds);
            return done("");
        }
        if (command == "down" || command == "move") {
            float x = 0, y = 0;
            if (!(in >> x >> y) || trailing() || !std::isfinite(x) || !std::isfinite(y))
                return fail(command + " wants X Y in pixels from the top left");
            if (command == "down")
                Down(x, y);
            else
                Move(x, y);
            return done("");
        }
        if (command == "up") {
            if (trailing()) return fail("up takes nothing more");
            Up();
            return done("");
        }
        if (command == "tree") return Answer(true, "", "objects", Tree());
        if (command == "shot") {
            std::string file;
            // Takes the rest of the line, so a file name may contain spaces; `open` reads its
            // sequence name the same way.
            std::getline(in >> std::ws, file);
            if (file.empty()) return fail("shot wants a file name");
            app_->Screenshot().Save(file);
            return done("");
        }
        if (command == "list") {
            json sequences = json::array();
            if (sequences_)
                for (auto& s : sequences_->List(*this)) sequences.push_back({{"name", s.name}, {"games", s.games}});
            return Answer(true, "", "sequences", sequences.dump());
        }
        if (command == "open") {
            std::string name;
            std::getline(in >> std::ws, name);
            if (name.empty()) return fail("open wants the name of a sequence");
            if (!sequences_) return fail("no sequence named \"" + name + "\" is reached by the menus");
            // `Open` and `Play` return an empty string on success, which `done` turns into an ok
            // answer.
            return done(sequences_->Open(*this, name));
        }
        if (command == "play") {
            if (!sequences_) return fail("no game is running");
            return done(sequences_->Play(*this));
        }
        if (command == "pause" || command == "resume") {
            app_->SetPaused(command == "pause");
            return done("");
        }
        if (command == "quit") {
            // The flag only stops `Serve` from reading another line; this command still gets its
            // answer.
            quit_ = true;
            app_->Quit();
            return done("");
        }
        return fail(command.empty() ? "an empty command" : "unknown command \"" + command + "\"");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

int Driver::Serve(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        // A blank line gets no answer, so a client must not wait for one.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Flushed after each answer, since a client on a pipe may wait for it before sending its
        // next command.
        out << Execute(line) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace Driver
