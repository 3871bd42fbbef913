#include "Driver.h"

#include "Road.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Type.h"

namespace Driver {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kMaxStep = 600.0f;  // seconds one `step` may run

using json = nlohmann::json;

json RectOf(Engine::Object& o) {
    auto r = ScreenRect(o);
    if (!r) return nullptr;
    return json::array({std::round(r->x), std::round(r->y), std::round(r->z), std::round(r->w)});
}

}  // namespace

struct Driver::Collected {
    json log = json::array();
    json events = json::array();
    json opened = json::array();
    json sounds = json::array();
    int listener = 0;
    std::map<const Engine::Object*, std::pair<std::weak_ptr<Engine::LifetimeToken>, int>> ids;
    int nextId = 1;

    int IdOf(const Engine::Object* o) {
        auto it = ids.find(o);
        if (it != ids.end() && !it->second.first.expired() && it->second.first.lock()->alive) return it->second.second;
        ids[o] = {o->lifetime(), nextId};
        return nextId++;
    }
};

Driver::Driver(App::Options options) : collected_(std::make_unique<Collected>()) {
    options.headless = true;
    Engine::Log::SetEcho(false);
    collected_->listener =
        Engine::Log::AddListener([c = collected_.get()](Engine::LogLevel level, std::string_view text) {
            c->log.push_back({{"level", Engine::Log::LevelName(level)}, {"text", std::string(text)}});
        });
    app_ = std::make_unique<App::Application>(options);
}

Driver::~Driver() {
    app_.reset();
    Engine::Log::RemoveListener(collected_->listener);
}

Pointer Driver::MakePointer() {
    auto& input = Engine::Input::Get();
    Pointer p;
    p.step = [this](float seconds) { Step(seconds); };
    p.down = [this, &input](glm::vec2 at) {
        input.PushDown(at);
        Step(kFrame);
    };
    p.move = [this, &input](glm::vec2 at) {
        input.PushMove(at);
        Step(kFrame);
    };
    p.up = [this, &input] {
        input.PushUp();
        Step(kFrame);
    };
    return p;
}

void Driver::Step(float seconds) {
    if (paused_) return;
    int frames = std::max(1, int(std::lround(seconds / kFrame)));
    for (int i = 0; i < frames; ++i) app_->Frame(kFrame);
}

std::string Driver::Answer(bool ok, const std::string& error, const std::string& extraKey,
                           const std::string& extraJson) {
    json a;
    a["ok"] = ok;
    if (!ok) a["error"] = error;
    a["scene"] = app_->runtime().scenes().active().name();
    std::string game = CurrentGameName();
    a["game"] = game.empty() ? json(nullptr) : json(game);
    a["blocked"] = TouchBlocked();
    a["log"] = std::exchange(collected_->log, json::array());
    a["events"] = std::exchange(collected_->events, json::array());
    a["opened"] = std::exchange(collected_->opened, json::array());
    a["sounds"] = std::exchange(collected_->sounds, json::array());
    if (!extraKey.empty()) a[extraKey] = json::parse(extraJson);
    return a.dump();
}

std::string Driver::Execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    auto fail = [&](const std::string& error) { return Answer(false, error, "", ""); };
    auto& input = Engine::Input::Get();
    try {
        if (command == "step") {
            float seconds = 0;
            if (!(in >> seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxStep)
                return fail("step wants a number of seconds from 0 to 600");
            Step(seconds);
            return Answer(true, "", "", "");
        }
        if (command == "down" || command == "move") {
            float x = 0, y = 0;
            if (!(in >> x >> y)) return fail(command + " wants X Y in pixels from the top left");
            if (command == "down")
                input.PushDown({x, y});
            else
                input.PushMove({x, y});
            Step(kFrame);
            return Answer(true, "", "", "");
        }
        if (command == "up") {
            input.PushUp();
            Step(kFrame);
            return Answer(true, "", "", "");
        }
        if (command == "tree") {
            json objects = json::array();
            std::vector<std::pair<Engine::Object*, int>> stack;
            for (auto* scene : {&app_->runtime().scenes().persistent(), &app_->runtime().scenes().active()})
                for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it)
                    stack.emplace_back(it->get(), 0);
            while (!stack.empty()) {
                auto [o, parent] = stack.back();
                stack.pop_back();
                if (!o->activeSelf()) continue;
                int id = collected_->IdOf(o);
                json components = json::object();
                for (auto& c : o->components()) {
                    const Engine::TypeInfo* type = Engine::TypeRegistry::Get().Of(*c);
                    if (!type) continue;
                    json fields = json::object();
                    for (auto& f : type->fields)
                        if (f.plain)
                            fields[f.name] = json::parse(
                                f.write(static_cast<const void*>(static_cast<const Engine::Component*>(c.get())))
                                    .ToJson());
                    components[type->name] = fields;
                }
                objects.push_back({{"id", id},
                                   {"parent", parent ? json(parent) : json(nullptr)},
                                   {"name", o->name()},
                                   {"rect", RectOf(*o)},
                                   {"components", components}});
                for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
                    stack.emplace_back(it->get(), id);
            }
            return Answer(true, "", "objects", objects.dump());
        }
        if (command == "shot") {
            std::string file;
            std::getline(in >> std::ws, file);
            if (file.empty()) return fail("shot wants a file name");
            app_->Screenshot().Save(file);
            return Answer(true, "", "", "");
        }
        if (command == "list") {
            json sequences = json::array();
            for (const MenuSequence& m : ReadMenus(*app_)) sequences.push_back({{"name", m.name}, {"games", m.games}});
            return Answer(true, "", "sequences", sequences.dump());
        }
        if (command == "open" || command == "play") {
            if (paused_) return fail("the app is paused");
            std::string name;
            std::getline(in >> std::ws, name);
            if (command == "open" && name.empty()) return fail("open wants the name of a sequence");
            Pointer pointer = MakePointer();
            std::string error = command == "open" ? OpenSequence(*app_, pointer, name) : PlayCurrentGame(*app_, pointer);
            return error.empty() ? Answer(true, "", "", "") : fail(error);
        }
        if (command == "pause" || command == "resume") {
            paused_ = command == "pause";
            app_->runtime().SendPause(paused_);
            return Answer(true, "", "", "");
        }
        if (command == "quit") {
            quit_ = true;
            app_->runtime().SendQuit();
            return Answer(true, "", "", "");
        }
        return fail(command.empty() ? "an empty command" : "unknown command \"" + command + "\"");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

int Driver::Serve(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        out << Execute(line) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace Driver
