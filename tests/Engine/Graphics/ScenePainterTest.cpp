/*
 * Builds a small scene of coloured squares under one camera, then checks which square ends up in
 * front and which object a press reaches. SetUp makes the camera and hooks input into the
 * runtime's frames; Square adds the sprites. Drawing tests call Paint, which renders the scene as
 * it stands, and look pixels up by world point. The press test draws nothing: it pushes input
 * events and runs a frame for each to take effect.
 */
#include "Engine/Graphics/ScenePainter.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/GraphicsFixture.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"

namespace Engine::Testing {
namespace {

// A stage of 19.2 x 10.8 units drawn into 192 x 108 pixels: ten pixels a unit.
constexpr glm::ivec2 kScreen{192, 108};

// With a sprite one unit across, the scale given to Square is the side in world units: 4 covers 40
// pixels.
std::shared_ptr<Sprite> SolidSprite(glm::u8vec4 colour) {
    Image image(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) image.Set(x, y, colour);
    auto s = std::make_shared<Sprite>();
    s->texture = Texture::Create(image, {.filter = TextureFilter::Nearest});
    s->rect = {0, 0, 100, 100};
    return s;  // one unit across, pivot in the middle
}

class SceneDrawing : public GraphicsTest {
protected:
    void SetUp() override {
        Screen::SetSize(kScreen);
        // Input is shared by the whole program, so what an earlier test left pressed is dropped.
        Input::Get().Reset();
        // Pushed events are handled when a frame reaches its input phase, so each push in a test
        // is followed by a Frame.
        runtime.AddHook(Runtime::Phase::Input, [] { Input::Get().Update(); });
        Object::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
        target = std::make_unique<RenderTarget>(kScreen.x, kScreen.y, RenderTargetOptions{.stencil = true});
    }
    SpriteRenderer* Square(const std::string& name, glm::u8vec4 colour, glm::vec3 at, float scale) {
        Object* o = Object::Create(name);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalScale(glm::vec3(scale));
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = SolidSprite(colour);
        return r;
    }
    Image Paint() {
        target->Clear(ScenePainter::BackgroundColor());
        target->Bind();
        painter.Paint(kScreen);
        target->Unbind();
        return target->ReadPixels();
    }
    // The pixel at a world point (y up) in a picture read back top row first.
    static glm::u8vec4 At(const Image& image, glm::vec2 world) {
        // World (1.5, 0.5) is pixel (15 + 96, 54 - 5) = (111, 49); y is subtracted because rows
        // count down from the top.
        return image.At(int(world.x * 10 + 96), int(54 - world.y * 10));
    }

    Runtime runtime;
    ScenePainter painter;
    std::unique_ptr<RenderTarget> target;
};

TEST_F(SceneDrawing, SortsByLayerThenOrderThenTheSmallerZInFront) {
    const glm::u8vec4 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // Red spans x -2..2, green 0..2 and blue -2..0, so each sample at x 1.5 or -1.5 lies under red
    // and one other square.
    Square("back", red, {0, 0, 0}, 4);
    Square("nearer", green, {1, 0, -1}, 2);  // smaller z: in front of red
    SpriteRenderer* ui = Square("ui", blue, {-1, 0, -5}, 2);
    ui->sortingLayerName = "Background";  // the layer wins over z
    Image image = Paint();
    EXPECT_TRUE(Near(At(image, {1.5f, 0.5f}), green));
    EXPECT_TRUE(Near(At(image, {-1.5f, 0.5f}), red));
    // Only the layer's name changes between the two pictures, so the order is worked out anew for
    // each Paint.
    ui->sortingLayerName = "UI";
    image = Paint();
    EXPECT_TRUE(Near(At(image, {-1.5f, 0.5f}), blue));
    // The stage's corners are on screen at 16:9.
    EXPECT_TRUE(Near(At(image, {9.5f, 5.0f}), {0, 0, 0, 255}));
}

TEST_F(SceneDrawing, APressGoesToTheFrontMostHandlerAndAColliderWithoutOneStopsNothing) {
    SpriteRenderer* back = Square("back", {255, 0, 0, 255}, {0, 0, 0}, 4);
    back->object().AddComponent<BoxCollider2D>();
    auto* button = back->object().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    SpriteRenderer* front = Square("front", {0, 255, 0, 255}, {0, 0, -1}, 2);
    // Lies over the centre and nearer than the button, so it is the first collider the press
    // meets.
    front->object().AddComponent<BoxCollider2D>();  // no handler: the press passes through

    Camera* camera = Camera::main();
    glm::vec2 centre = camera->WorldToScreenPoint({0, 0, 0}, kScreen);
    auto& input = Input::Get();
    input.PushDown(centre);
    runtime.Frame(1.0f / 60);
    EXPECT_LT(back->transform().localScale().x, 4.0f);  // dips while held
    input.PushUp();
    runtime.Frame(1.0f / 60);
    // The click comes with the release, not with the press.
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(back->transform().localScale().x, 4.0f);
    // Outside every collider nothing is pressed.
    input.PushDown(camera->WorldToScreenPoint({8, 4, 0}, kScreen));
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(input.pressed(), nullptr);
    input.PushUp();
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine::Testing
