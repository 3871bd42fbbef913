#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Painting/PaintController.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Type.h"

namespace Engine {

class Material;
class Object;
class RenderTarget;
class Sprite;
class SpriteRenderer;

/// How paint meets the colours already there. Default: the brush colour covers them, opaque inside the
/// brush's shape. Additive: the paint is laid over them with its own alpha, so they show through where
/// a pattern is transparent.
enum class PaintMode { Default = 0, Additive = 1 };

/// What a layer paints with; brush settings apply to the plain brush.
enum class PaintTool { Brush = 0 };

/// A picture that the brush paints instead of a plain colour, tiled in the layer's pixels: a tile is
/// the pattern's size in pixels divided by `scale`.
struct PatternSettings {
    bool usePattern = false;
    std::shared_ptr<Sprite> pattern;
    glm::vec2 scale{1};
};

/// Paints onto the sprite of an object (its own, or `objectForPainting`). On initialisation the layer
/// copies that sprite's picture into a canvas and shows the canvas on the object's sprite renderer with
/// `material`. Strokes come from the paint controller while the layer's input is on, or from the
/// simulated press, hold and release; they are drawn once a frame (or at Render()) as dabs spaced along a
/// smoothed path, so that a fast finger leaves no gaps. The end of a stroke records a state for undo while
/// recording is on. A state keeps only the rectangle of the canvas that its step painted. States are kept up to
/// `maxRecordedStates` a layer and `historyBudgetBytes` for all layers together, the oldest going first.
///
/// Positions: screen positions are pixels from the top-left; picture positions are the canvas's pixels
/// from the bottom-left (row 0 at the bottom).
class PaintLayer : public Component {
public:
    PaintLayer();
    ~PaintLayer() override;

    /// The object whose sprite is painted; this object when empty.
    Handle<Object> objectForPainting;
    /// The material the painted sprite is drawn with; the sprite material when empty.
    std::shared_ptr<Material> material;
    /// The property of `material` that shows the canvas; "_MainTex" is the sprite's own picture.
    std::string shaderTextureName = "_MainTex";
    /// Whether the paint controller's strokes reach this layer.
    bool inputEnabled = true;
    /// Paint with the controller's shared brush instead of `brush`.
    bool useSharedSettings = true;
    PaintBrush brush;
    PaintMode paintMode = PaintMode::Default;
    PaintTool tool = PaintTool::Brush;
    PatternSettings pattern;
    /// Undo steps kept by this layer; 0 keeps none.
    int maxRecordedStates = 16;

    /// Undo memory of all layers together, in bytes of the pixels kept for undo and redo.
    static inline std::size_t historyBudgetBytes = 48u << 20;
    static std::size_t HistoryBytes();

    /// True once the canvas exists: at the layer's first activation, or after Init().
    bool initialized() const { return initialized_; }
    /// (Re)initialises from the painted object's current sprite; strokes and recorded states are dropped.
    void Init();

    bool recording() const { return recording_; }
    /// While off, ends of strokes record nothing; what was painted goes into the next recorded state.
    void SetRecording(bool on) { recording_ = on; }

    void DoPress(int finger, glm::vec2 screen, float pressure = 1);
    void DoHold(int finger, glm::vec2 screen, float pressure = 1);
    void DoRelease(int finger, glm::vec2 screen, float pressure = 1);
    /// Adds a picture position to the finger's stroke (starting one when it has none).
    void DrawPoint(glm::vec2 picture, float pressure = 1, int finger = 0);
    /// Ends the finger's stroke; it is drawn and, while recording, recorded.
    void FinishPainting(int finger = 0);
    /// Draws the dabs waiting since the last render into the canvas.
    void Render();

    /// The canvas's colours (straight alpha), top row first.
    Image GetResultTexture() const;
    /// The same for a rectangle of the canvas (its top-left corner given, top row first).
    Image GetResultTexture(const PixelRect& region) const;
    const std::shared_ptr<RenderTarget>& canvas() const { return canvas_; }
    /// The canvas size in pixels; zero before initialisation.
    glm::ivec2 size() const;
    /// The picture position under a screen position.
    glm::vec2 ScreenToPicture(glm::vec2 screen) const;

    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    static void Describe(Type<PaintLayer>& type);

private:
    struct Stroke {
        glm::vec2 last{0};     // the newest point
        glm::vec2 lastMid{0};  // where the drawn path ends: the middle of the last two points
        float carry = 0;       // path length since the last dab
        float pressure = 1;
    };
    struct Dab {
        glm::vec2 centre{0};
        float radius = 0;  // pixels
        glm::vec4 color{0};
        std::shared_ptr<class Texture> shape;
        bool usePattern = false;
    };
    /// The picture last copied into the canvas at initialisation; the texture is not kept alive for it.
    struct Copied {
        std::weak_ptr<Texture> texture;
        std::uint64_t revision = 0;
        glm::ivec4 rect{0};
        bool Is(const Sprite& sprite) const;
    };
    /// The last dab drawn into the canvas, while what it drew is still there.
    struct Drawn {
        bool valid = false;
        Dab dab;
    };
    /// A recorded step: the rectangle of the canvas it painted (top-left corner given) and that rectangle's pixels
    /// on the other side of the step, as they were before it while the canvas shows it and as they were after it
    /// once it is undone, packed in runs. The first state of a layer is the picture before any step, and keeps
    /// nothing. A state just recorded is packed over the next frames: until then its rows from `packedRows` on are
    /// in `unpacked`, where they lie in the canvas.
    struct State {
        PixelRect rect;
        std::vector<std::uint32_t> pixels;
        std::shared_ptr<RenderTarget> unpacked;
        int packedRows = 0;
        std::uint64_t sequence = 0;
    };

    SpriteRenderer* PaintedRenderer() const;
    void BeginStroke(int finger, glm::vec2 picture, float pressure);
    void ContinueStroke(int finger, glm::vec2 picture, float pressure);
    void EndStroke(int finger);
    void DabsAlong(Stroke& stroke, glm::vec2 from, glm::vec2 control, glm::vec2 to);
    void QueueDab(glm::vec2 centre, float pressure);
    float RadiusPixels(float pressure) const;
    void Record();
    /// The rectangle of the canvas that the waiting dabs can paint; empty when they all lie outside it.
    PixelRect DabBounds() const;
    /// Keeps the picture before it is painted for the first time since the last recorded state, and notes that
    /// `touched` is about to be painted.
    void KeepUnpainted(const PixelRect& touched);
    /// Puts back what was painted since the last recorded state, so that the canvas shows that state again.
    void DropUnrecorded();
    /// Exchanges a state's kept pixels with those of the canvas under them: undoes or redoes its step.
    void Exchange(State& state);
    /// Packs more of a state's rows, about `pixels` of them and at least a row, with one read.
    static void PackRows(State& state, std::size_t pixels);
    /// Packs a share of what the layers recorded lately: one read a frame for all of them together.
    void PackSome();
    /// Forgets strokes and dabs after the canvas was set to a recorded state.
    void Restored();
    void DropOldestState();
    void DropState(State& state);
    static void TrimHistory();

    /// How much of `dab` needs drawing: the radius (pixels) of a hole in its middle that the last dab drawn
    /// already holds in the same opaque colour, or 0.
    float HoleOf(const Dab& dab) const;
    void DrawDab(Renderer2D& r, const Dab& dab, const DrawState& state);

    bool initialized_ = false;
    bool recording_ = true;
    bool dirty_ = false;  // painted since the last recorded state
    std::shared_ptr<RenderTarget> canvas_;
    std::shared_ptr<Sprite> canvasSprite_;
    float pixelsPerUnit_ = 100;
    std::map<int, Stroke> strokes_;
    std::vector<Dab> dabs_;
    std::deque<State> states_;
    int current_ = -1;  // the state the canvas shows; -1 before the first
    /// What the painting since the state the canvas shows has touched, and the picture as it was in that state.
    PixelRect unrecordedRect_;
    std::shared_ptr<RenderTarget> unrecorded_;
    std::shared_ptr<Material> patternMaterial_;
    Drawn lastDrawn_;
    Copied copied_;
    bool paintedSinceCopy_ = false;
    std::vector<Vertex> ring_;  // reused for ring-shaped dabs
    std::vector<std::uint32_t> ringIndices_;
};

}  // namespace Engine
