/*
 * Traces a figure whose picture and brush are UI images on a canvas, and checks the helpers that
 * set up cameras and input modules. Build assembles the canvas, picture, brush, stroke, painter,
 * input and scaler, wires them together and begins; the tests then press and drag in world units
 * and read the painter's mask or a rendered picture. Sizes on the canvas depend on its render
 * mode, while the stroke keeps to world units through the scaler. The helper tests need none of
 * this and use a plain runtime fixture.
 */
#include <gtest/gtest.h>

#include "Ductra/EventSystemHelper.h"
#include "Ductra/TraceCanvasHelper.h"
#include "Ductra/TraceCanvasScaler.h"
#include "Engine/Graphics/ScenePainter.h"
#include "Engine/Scene/Loader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/PointerInputModule.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIImage.h"
#include "TracingFixture.h"

namespace Ductra::Testing {
namespace {

// Turns world units into canvas units where a canvas unit is a pixel. On a screen 960 pixels wide
// it would be 50, and a brush of 0.2 units would measure 10 pixels.
constexpr float kPixelsPerUnit = float(kScreen.x) / 19.2f;  // the stage's width on the test screen

/// A figure on a canvas: a UI picture and a UI brush, with a figure that the canvas scaler keeps in world units.
/// The fixture's sprite figure is switched off.
class CanvasFigure : public TracingTest {
protected:
    // The sizes are in canvas units, so callers choose them to suit the mode: pixels for an
    // overlay canvas, world units for a world canvas. Call it once, at the start of a test, since
    // it ends by beginning the trace.
    void Build(Engine::RenderMode mode, glm::vec2 pictureSize, glm::vec2 brushSize) {
        root->SetActive(false);
        Engine::Object* canvasObject = Engine::Object::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->renderMode = mode;
        uiPicture = Engine::Object::Create("Picture", canvasObject);
        auto* image = uiPicture->AddComponent<Engine::UIImage>();
        image->sprite = SolidSprite(kPicturePixels, {255, 0, 0, 255});
        image->rectTransform().sizeDelta = pictureSize;
        uiBrush = Engine::Object::Create("Brush", canvasObject);
        auto* brushImage = uiBrush->AddComponent<Engine::UIImage>();
        brushImage->rectTransform().sizeDelta = brushSize;

        figure = Engine::Object::Create("Figure", canvasObject);
        figureContainer = figure->AddComponent<GeometryContainer>();
        auto* stroke = Engine::Object::Create("Stroke", figure)->AddComponent<Line>();
        // The stroke is given in world units although it sits under the canvas, so the scaler
        // below has to cancel the canvas's scale for it to be traced at this length.
        stroke->Start = {0, 0, 0};
        stroke->End = {1.5f, 0, 0};
        figureContainer->Objects.emplace_back(stroke);

        auto* game = Engine::Object::Create("Game");
        uiPainter = game->AddComponent<TracePainter>();
        uiPainter->TraceObject = uiPicture;
        uiPainter->BrushObject = uiBrush;
        uiPainter->BrushTexture = SolidSprite(8);
        uiInput = game->AddComponent<TraceInput>();
        uiInput->TracePainter = uiPainter;
        uiInput->GeometryContainer = figureContainer;
        auto* scaler = figure->AddComponent<TraceCanvasScaler>();
        // The scaler needs the canvas it compensates for, the container to sample again and the
        // input that follows the points.
        scaler->Canvas = canvasObject;
        scaler->Container = figureContainer;
        scaler->Input = uiInput;
        scaler->PixelsPerUnit = kPixelsPerUnit;
        Engine::Canvas::ForceUpdateCanvases();  // the canvas covers the screen before the first frame
        Begin();
    }

    Engine::Canvas* canvas = nullptr;
    Engine::Object* uiPicture = nullptr;
    Engine::Object* uiBrush = nullptr;
    Engine::Object* figure = nullptr;
    GeometryContainer* figureContainer = nullptr;
    TracePainter* uiPainter = nullptr;
    TraceInput* uiInput = nullptr;
};

TEST_F(CanvasFigure, OnAnOverlayCanvasTheFingerRevealsTheUIPicture) {
    // A canvas unit is a screen pixel: the picture is 4 x 4 units, the brush 0.2.
    Build(Engine::RenderMode::ScreenSpaceOverlay, glm::vec2(4 * kPixelsPerUnit), glm::vec2(0.2f * kPixelsPerUnit));
    EXPECT_TRUE(uiPainter->IsCanvasOverlay());
    EXPECT_EQ(uiPainter->BrushRectTransform(), uiBrush->GetComponent<Engine::RectTransform>());
    EXPECT_EQ(uiPainter->imageSize(), glm::vec2(4 * kPixelsPerUnit));
    // The picture's size is reported in canvas units but the brush's bounds in world units, so the
    // factor cancels out here and 0.2 remains.
    EXPECT_NEAR(uiPainter->BrushBoundsSize().x, 0.2f, 1e-4f);
    EXPECT_TRUE(uiPicture->GetComponent<Engine::UIImage>()->material);  // the mask material

    bool complete = false;
    uiInput->OnAllGeometryFinish.AddListener([&](Geometry*) { complete = true; });
    Down({0, 0});
    // The finger runs past the stroke's end at 1.5 to 1.6; the brush must stop at 1.5, as checked
    // below.
    DragAlong({0, 0}, {1.6f, 0}, 16, 0.05f);
    Up();
    EXPECT_TRUE(complete);
    EXPECT_NEAR(uiBrush->transform().position().x, 1.5f, 1e-3f);
    const Engine::Image mask = uiPainter->RenderTexture->ReadPixels();
    // Three points along the stroke are revealed. The two after them lie within the 4 x 4 picture,
    // one left of the stroke and one above it, and must stay hidden.
    for (float x : {0.2f, 0.7f, 1.3f}) EXPECT_EQ(MaskAt(mask, {x, 0}), 255) << x;
    EXPECT_EQ(MaskAt(mask, {-1, 0}), 0);
    EXPECT_EQ(MaskAt(mask, {0.7f, 1}), 0);

    // Drawn, the UI picture shows through its mask.
    Engine::RenderTarget screen(kScreen.x, kScreen.y);
    Engine::ScenePainter scene;
    screen.Clear(Engine::ScenePainter::BackgroundColor());
    screen.Bind();
    scene.Paint(kScreen);
    screen.Unbind();
    const Engine::Image shot = screen.ReadPixels();
    // Goes from world to pixel through the camera, so the picture on the overlay canvas is probed
    // at the same places as the mask.
    auto at = [&](glm::vec2 world) {
        const glm::vec2 pixel = camera->WorldToScreenPoint(glm::vec3(world, 0), kScreen);
        return shot.At(int(pixel.x), int(pixel.y));
    };
    EXPECT_EQ(at({0.7f, 0}), glm::u8vec4(255, 0, 0, 255));
    // The red channel is enough: the picture is pure red, so less than 255 means that it doesn't
    // show here.
    EXPECT_NE(at({-1, 0}).r, 255);
}

TEST_F(CanvasFigure, OnlyAnOverlayCanvasCountsAsOverlay) {
    Build(Engine::RenderMode::ScreenSpaceCamera, glm::vec2(4 * kPixelsPerUnit), glm::vec2(0.2f * kPixelsPerUnit));
    EXPECT_FALSE(uiPainter->IsCanvasOverlay());
    // The brush's rectangle is found whatever the mode; only the overlay flag differs.
    EXPECT_TRUE(uiPainter->BrushRectTransform());
}

TEST_F(CanvasFigure, AUIBrushIsHitInsideItsBoxWhoseRightAndTopEdgesAreOutside) {
    // On a world canvas a canvas unit is a world unit. A brush of no size holds nothing, not even its centre,
    // since its left edge is its right.
    Build(Engine::RenderMode::WorldSpace, glm::vec2(4), glm::vec2(0));
    struct Case {
        glm::vec2 extra, press;
        bool hit;
    };
    // The extra bounds are the full width added, not a margin on each side: 0.3 on a brush of no
    // size makes a box from -0.15 to 0.15, so 0.14 hits and 0.16 misses.
    for (Case c : {Case{{0, 0}, {0, 0}, false}, Case{{0.3f, 0.3f}, {0, 0}, true},
                   Case{{0.3f, 0.3f}, {-0.14f, -0.14f}, true}, Case{{0.3f, 0.3f}, {0.14f, 0.14f}, true},
                   Case{{0.3f, 0.3f}, {0.16f, 0}, false}, Case{{0.3f, 0.3f}, {0, -0.16f}, false}}) {
        uiPainter->BrushExtraBounds = c.extra;
        int starts = 0;
        const int listener = uiInput->OnGeometryStart.AddListener([&](Geometry*) { ++starts; });
        Down(c.press);
        Up();
        // The listener refers to `starts`, a local of this turn of the loop, so it has to go
        // before the turn ends. Left in place, the next press would write to a dead variable.
        uiInput->OnGeometryStart.RemoveListener(listener);
        EXPECT_EQ(starts, c.hit ? 1 : 0) << c.extra.x << ": " << c.press.x << ", " << c.press.y;
    }
}

class Helpers : public Fixtures::RuntimeTest {};

/// Stands in for the action-based input's UI module.
class ActionModule : public Engine::Component {
public:
    // Describes no fields, so the YAML below gives it an empty map.
    static void Describe(Engine::Type<ActionModule>&) {}
};

TEST_F(Helpers, TheCanvasHelperGivesACanvasWithoutACameraTheMainOne) {
    auto* main = Engine::Object::Create("Camera")->AddComponent<Engine::Camera>();
    auto* other = Engine::Object::Create("Other")->AddComponent<Engine::Camera>();
    auto* bare = Engine::Object::Create("Bare")->AddComponent<Engine::Canvas>();
    // Adding the helper is enough to assign the camera; no frame runs before the check.
    bare->object().AddComponent<TraceCanvasHelper>();
    EXPECT_EQ(bare->worldCamera.get(), main);
    auto* given = Engine::Object::Create("Given")->AddComponent<Engine::Canvas>();
    // Set before the helper is added, since the point is that a camera already chosen isn't
    // replaced.
    given->worldCamera = other;
    given->object().AddComponent<TraceCanvasHelper>();
    EXPECT_EQ(given->worldCamera.get(), other);
}

TEST_F(Helpers, TheEventSystemHelperSwitchesToThePointerModuleOnce) {
    // Registered under the name that the helper itself looks for, so it finds this class as the
    // module to switch off.
    Engine::RegisterType<ActionModule>(EventSystemHelper::ActionInputModuleType);
    Engine::RegisterType<EventSystemHelper>("Ductra.EventSystemHelper");
    Engine::RegisterType<Engine::EventSystem>("EventSystem");
    Engine::Object* scene = Engine::Loader::Instantiate(Engine::ParseYaml(R"(
name: Scene
children:
  - {name: EventSystem, components: {EventSystem: {}, ActionInputModule: {}}}
  - {name: Helper, components: {Ductra.EventSystemHelper: {eventSystem: EventSystem}}}
  - {name: Again, components: {Ductra.EventSystemHelper: {eventSystem: EventSystem}}}
)",
                                                                          "scene.yaml"),
                                                        nullptr, Engine::LoadEnvironment{});
    Engine::Object* events = scene->Find("EventSystem");
    // The old module is disabled but not removed, so it can still be fetched here.
    EXPECT_FALSE(events->GetComponent<ActionModule>()->enabled());
    // Two helpers in the scene point at the same event system; the second must find the pointer
    // module in place and add no other.
    EXPECT_EQ(events->GetComponents<Engine::PointerInputModule>().size(), 1u);
}

}  // namespace
}  // namespace Ductra::Testing
