#include "Driver.h"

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
    std::pair<glm::vec2, glm::vec2> b{glm::vec2(1), glm::vec2(-1)};
    if (auto* c = o.GetComponent<Engine::Collider2D>())
        b = c->bounds();
    else if (auto* r = o.GetComponent<Engine::Renderer>())
        b = r->bounds();
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera || b.first.x > b.second.x) return nullptr;
    glm::ivec2 screen = Engine::Screen::size();
    glm::vec2 a = camera->WorldToScreenPoint(glm::vec3(b.first, 0), screen);
    glm::vec2 z = camera->WorldToScreenPoint(glm::vec3(b.second, 0), screen);
    glm::vec2 lo = glm::min(a, z), hi = glm::max(a, z);
    return json::array({std::round(lo.x), std::round(lo.y), std::round(hi.x - lo.x), std::round(hi.y - lo.y)});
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
    a["game"] = nullptr;
    a["blocked"] = false;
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
        if (command == "list") return Answer(true, "", "sequences", "[]");
        if (command == "open") {
            std::string name;
            std::getline(in >> std::ws, name);
            return fail("no sequence named \"" + name + "\" is reached by the menus");
        }
        if (command == "play") return fail("no game is running");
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
