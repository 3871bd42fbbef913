#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Fixtures.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"

namespace Fixtures {

/// A runtime with a main camera, a screen of `kScreen` pixels, the input and the layout pass hooked in, and helpers
/// to build UI rectangles and to press on them.
class UITest : public RuntimeTest {
protected:
    static constexpr glm::ivec2 kScreen{1920, 1080};

    UITest() {
        Engine::Screen::SetSize(kScreen);
        Engine::Input::Get().Reset();
        runtime.AddHook(Engine::Runtime::Phase::Input, [] { Engine::Input::Get().Update(); });
        runtime.AddHook(Engine::Runtime::Phase::Draw, [] { Engine::RectTransform::LayoutAll(); });
        camera = Engine::Object::Create("Camera")->AddComponent<Engine::Camera>();
    }
    ~UITest() override {
        Engine::Screen::SetSize({1280, 720});
        Engine::Screen::SetSafeInsets(glm::ivec4(0));
        Engine::Input::Get().Reset();
    }

    /// An overlay canvas whose unit is one pixel of a 1920 x 1080 screen, matched by height.
    Engine::Object* MakeCanvas() {
        Engine::Object* o = Engine::Object::Create("Canvas");
        o->AddComponent<Engine::Canvas>();
        auto* scaler = o->AddComponent<Engine::CanvasScaler>();
        scaler->referenceResolution = {1920, 1080};
        scaler->matchWidthOrHeight = 1;
        return o;
    }

    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Object* parent, glm::vec2 anchorMin,
                                           glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        Engine::Object* o = Engine::Object::Create(name, parent);
        auto* rt = o->AddComponent<Engine::RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }

    /// The screen pixel (top-left origin) over a point of an object, in its local units.
    glm::vec2 PixelOf(const Engine::Object& o, glm::vec2 local = glm::vec2(0)) const {
        return camera->WorldToScreenPoint(o.transform().TransformPoint(glm::vec3(local, 0)), Engine::Screen::size());
    }

    void Press(glm::vec2 pixels) {
        Engine::Input::Get().PushDown(pixels);
        Frames(1);
    }
    void MoveTo(glm::vec2 pixels) {
        Engine::Input::Get().PushMove(pixels);
        Frames(1);
    }
    void Release() {
        Engine::Input::Get().PushUp();
        Frames(1);
    }
    /// Presses at `from`, moves to `to` in `steps`, and lets go.
    void DragFromTo(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
        Release();
    }

    Engine::Camera* camera = nullptr;
};

}  // namespace Fixtures
