#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ductra/Geometry.h"
#include "Ductra/GeometryContainer.h"
#include "Ductra/TraceBrushMover.h"
#include "Ductra/TraceFiller.h"
#include "Ductra/TraceInput.h"
#include "Ductra/TracePainter.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/RenderTarget.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Fixtures.h"

namespace Ductra::Testing {

// The stage of 19.2 x 10.8 units on 960 x 540 pixels: fifty pixels a unit.
inline constexpr glm::ivec2 kScreen{960, 540};
inline constexpr float kPictureUnits = 4;  // the picture is 4 x 4 units about the origin, 400 pixels
inline constexpr int kPicturePixels = 400;

inline std::shared_ptr<Engine::Sprite> SolidSprite(int pixels, glm::u8vec4 colour = {255, 255, 255, 255}) {
    Engine::Image image(pixels, pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) image.Set(x, y, colour);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = Engine::Texture::Create(image, {.filter = Engine::TextureFilter::Nearest});
    sprite->rect = {0, 0, pixels, pixels};
    return sprite;  // a hundred pixels a unit, pivot in the middle
}

/// A runtime with the pointer wired, a main camera, and one hidden window for the whole program; and a figure
/// built stroke by stroke: a picture of 4 x 4 units at the origin, a brush of 0.2 units, its painter and input.
class TracingTest : public Fixtures::RuntimeTest {
protected:
    static void SetUpTestSuite() {
        Engine::Log::SetEcho(false);
        device_ = std::make_unique<Engine::GraphicsDevice>(
            Engine::WindowOptions{.size = {64, 64}, .hidden = true, .vsync = false});
    }
    static void TearDownTestSuite() { device_.reset(); }

    TracingTest() {
        Engine::Screen::SetSize(kScreen);
        Engine::Input::Get().Reset();
        runtime.AddHook(Engine::Runtime::Phase::Input, [] { Engine::Input::Get().Update(); });
        camera = Engine::Object::Create("Camera")->AddComponent<Engine::Camera>();
        root = Engine::Object::Create("Figure");
        container = root->AddComponent<GeometryContainer>();
        picture = Engine::Object::Create("Picture", root);
        picture->AddComponent<Engine::SpriteRenderer>()->sprite = SolidSprite(kPicturePixels, {255, 0, 0, 255});
        brush = Engine::Object::Create("Brush", root);
        brush->transform().SetLocalPosition(glm::vec3(0, 0, -1));
        brush->AddComponent<Engine::SpriteRenderer>()->sprite = SolidSprite(20);
        painter = root->AddComponent<TracePainter>();
        painter->TraceObject = picture;
        painter->BrushObject = brush;
        painter->BrushTexture = SolidSprite(8);
        input = root->AddComponent<TraceInput>();
        input->TracePainter = painter;
        input->GeometryContainer = container;
    }
    ~TracingTest() override { Engine::Input::Get().Reset(); }

    template <class T>
    T* Add(glm::vec2 start, glm::vec2 end, bool continues = false) {
        auto* stroke = Engine::Object::Create("Stroke", root)->AddComponent<T>();
        stroke->Start = glm::vec3(start, 0);
        stroke->End = glm::vec3(end, 0);
        stroke->ShouldContinue = continues;
        container->Objects.emplace_back(stroke);
        return stroke;
    }
    Line* AddLine(glm::vec2 start, glm::vec2 end, bool continues = false) { return Add<Line>(start, end, continues); }

    /// Runs the first frame: the figure is sampled and the brush placed.
    void Begin() { Frames(1); }

    glm::vec2 Screen(glm::vec2 world) const { return camera->WorldToScreenPoint(glm::vec3(world, 0), kScreen); }
    void Down(glm::vec2 world, int finger = -1) {
        Engine::Input::Get().PushDown(Screen(world), finger);
        Frames(1);
    }
    void MoveTo(glm::vec2 world, int finger = -1) {
        Engine::Input::Get().PushMove(Screen(world), finger);
        Frames(1);
    }
    void Up(int finger = -1) {
        Engine::Input::Get().PushUp(finger);
        Frames(1);
    }
    /// Drags in small steps, as a finger would.
    void DragAlong(glm::vec2 from, glm::vec2 to, int steps, float wobble = 0, int finger = -1) {
        for (int i = 1; i <= steps; ++i) {
            glm::vec2 p = from + (to - from) * (float(i) / float(steps));
            glm::vec2 across = glm::normalize(glm::vec2(-(to - from).y, (to - from).x));
            MoveTo(p + across * (i % 2 ? wobble : -wobble), finger);
        }
    }

    glm::vec2 BrushAt() const { return glm::vec2(brush->transform().position()); }
    /// The mask's value under a world point (the picture's pixels are the mask's at High quality).
    int MaskAt(const Engine::Image& mask, glm::vec2 world) const {
        const glm::vec2 pixel = (world / kPictureUnits + 0.5f) * float(mask.width());
        return mask.At(int(pixel.x), mask.height() - 1 - int(pixel.y)).r;
    }

    /// Every raise of the input's events, in order, by name.
    void Journal() {
        input->OnGeometryStart.AddListener([this](Geometry*) { events.push_back("Start"); });
        input->OnGeometryFinish.AddListener([this](Geometry*) { events.push_back("Finish"); });
        input->OnGeometryCancel.AddListener([this](Geometry*) { events.push_back("Cancel"); });
        input->OnAllGeometryFinish.AddListener([this](Geometry*) { events.push_back("All"); });
        input->OnBrake.AddListener([this] { events.push_back("Brake"); });
        input->OnProgress.AddListener([this](float p) { progress.push_back(p); });
    }

    Engine::Camera* camera = nullptr;
    Engine::Object* root = nullptr;
    Engine::Object* picture = nullptr;
    Engine::Object* brush = nullptr;
    GeometryContainer* container = nullptr;
    TracePainter* painter = nullptr;
    TraceInput* input = nullptr;
    std::vector<std::string> events;
    std::vector<float> progress;

    static inline std::unique_ptr<Engine::GraphicsDevice> device_;
};

}  // namespace Ductra::Testing
