#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "App/Application.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Node.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/Scene/Loader.h"

namespace Fixtures {

/// A runtime with a main camera over a 1920 x 1080 screen (100 pixels a unit, the origin in the middle), the
/// input and the animators hooked in, every component registered, and the fixture scenes of tests/VexoBase/fixtures.
class KitTest : public RuntimeTest {
protected:
    static constexpr glm::ivec2 kScreen{1920, 1080};
    static constexpr float kFrame = 1.0f / 60;

    KitTest() {
        App::RegisterComponents();
        Engine::Screen::SetSize(kScreen);
        Engine::Input::Get().Reset();
        runtime.AddHook(Engine::Runtime::Phase::Input, [] { Engine::Input::Get().Update(); });
        runtime.AddHook(Engine::Runtime::Phase::Animators, [] { Engine::Animator::AdvanceAll(); });
        camera = Engine::Object::Create("Main Camera")->AddComponent<Engine::Camera>();
        camera->object().SetTag("MainCamera");
        env.findTemplate = [](const std::string& name) -> std::shared_ptr<const Engine::Node> {
            return std::make_shared<const Engine::Node>(Engine::ReadYamlFile(FixturePath("templates/" + name)));
        };
        env.loadAsset = [](const std::string& type, const std::string& name) -> std::shared_ptr<Engine::Asset> {
            if (type != "Template") return nullptr;
            auto t = std::make_shared<Engine::Template>();
            t->data = std::make_shared<const Engine::Node>(Engine::ReadYamlFile(FixturePath("templates/" + name)));
            return t;
        };
    }
    ~KitTest() override {
        Engine::Screen::SetSize({1280, 720});
        Engine::Input::Get().Reset();
    }

    static std::string FixturePath(const std::string& file) {
        return std::string(SUPERMARKET_FIXTURES_DIR) + "/fixtures/" + file + ".yaml";
    }

    /// Builds the fixture scene `file` (its root objects under one root named after it).
    Engine::Object* Load(const std::string& file) {
        Engine::Node data = Engine::ReadYamlFile(FixturePath(file));
        return Engine::Loader::Instantiate(data, nullptr, env);
    }

    glm::vec2 Pixel(glm::vec2 world) const {
        return camera->WorldToScreenPoint(glm::vec3(world, 0), Engine::Screen::size());
    }
    void Run(float seconds) { Frames(int(seconds / kFrame + 0.5f), kFrame); }
    void Press(glm::vec2 world) {
        Engine::Input::Get().PushDown(Pixel(world));
        Frames(1, kFrame);
    }
    void MoveTo(glm::vec2 world) {
        Engine::Input::Get().PushMove(Pixel(world));
        Frames(1, kFrame);
    }
    void Release() {
        Engine::Input::Get().PushUp();
        Frames(1, kFrame);
    }
    /// Presses at `from`, moves to `to` in `steps` frames, waits for the lagging follow to arrive, and lets go.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
        Run(kFollowTime);
        Release();
    }
    /// Presses at `at` and lets go `held` seconds of game time later.
    void HoldFor(glm::vec2 at, float held) {
        constexpr float kStep = 0.05f;
        Engine::Input::Get().PushDown(Pixel(at));
        runtime.Frame(0);
        for (; held > kStep * 1.5f; held -= kStep) runtime.Frame(kStep);
        Engine::Input::Get().PushUp();
        runtime.Frame(held);
    }

    static constexpr float kFollowTime = 0.4f;  // seconds for a dragged item to catch up with the finger

    static glm::vec2 XY(const Engine::Object& o) { return glm::vec2(o.transform().position()); }

    Engine::Camera* camera = nullptr;
    Engine::LoadEnvironment env;
};

}  // namespace Fixtures
