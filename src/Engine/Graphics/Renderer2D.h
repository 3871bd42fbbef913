#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Material;
class Texture;

enum class BlendMode {
    Premultiplied,  // colour + (1 - alpha) × what is there
    Additive,       // colour + what is there
    Max,            // the larger of each channel (GL_MAX)
    Copy,           // replaces what is there
};

/// Sprite masks: WriteMask draws no colour and writes `stencilValue` where the texture's alpha is above
/// `maskAlphaCutoff`; InsideMask and OutsideMask draw only where the stencil is, or is not, that value.
enum class StencilMode { None, WriteMask, InsideMask, OutsideMask };

/// How one submission is drawn. Consecutive submissions with equal states share a draw call. The
/// texture and material must stay alive until End().
struct DrawState {
    const Texture* texture = nullptr;    // bound to `_MainTex`; else the material's `_MainTex`, else white
    const Material* material = nullptr;  // the default sprite material when empty
    BlendMode blend = BlendMode::Premultiplied;
    StencilMode stencil = StencilMode::None;
    std::uint8_t stencilValue = 1;
    float maskAlphaCutoff = 0.2f;  // WriteMask only, alpha from 0 to 1

    bool operator==(const DrawState&) const = default;
};

/// A vertex in world units; uv has (0, 0) at the bottom-left of the texture; colour is premultiplied.
struct Vertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    glm::vec4 color{1};
};

/// What the last Begin()..End() cost.
struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int vertices = 0;
};

/// The sprite batcher. Between Begin() and End() it keeps submissions in the order given (the caller
/// sorts) and sends nothing to GL; End() uploads them once and issues one draw call for each run of
/// equal states. It draws into whatever framebuffer is bound at End(). Its buffers grow and are reused,
/// so a frame no bigger than an earlier one allocates nothing. Needs a live GraphicsDevice.
class Renderer2D {
public:
    Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;
    ~Renderer2D();

    /// `targetSize` in pixels becomes the viewport.
    void Begin(const glm::mat4& viewProjection, glm::ivec2 targetSize);

    /// Corners in world units: bottom-left, bottom-right, top-right, top-left of the picture.
    /// `uvRect` is (u min, v min, u max, v max).
    void DrawQuad(const std::array<glm::vec2, 4>& corners, const glm::vec4& uvRect, const glm::vec4& color,
                  const DrawState& state);
    /// A rectangle of `size` whose `pivot` (0 to 1 of the size, from the bottom-left) sits at the
    /// transform's origin; only x and y of the transformed corners count.
    void DrawQuad(const glm::mat4& transform, glm::vec2 size, glm::vec2 pivot, const glm::vec4& uvRect,
                  const glm::vec4& color, const DrawState& state);
    /// Triangles; indices count from the first of `vertices`.
    void DrawMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const DrawState& state);
    /// Sets the whole stencil to zero at this place in the order (a new set of masks begins).
    void ClearStencil();

    void End();

    /// A digest of what was submitted since Begin(): viewport, transform, vertices, states and the
    /// revisions of their textures and materials. Equal digests draw equal pictures.
    std::uint64_t Fingerprint() const;

    const RenderStats& stats() const { return stats_; }

    /// The four corners of DrawQuad's second form.
    static std::array<glm::vec2, 4> Corners(const glm::mat4& transform, glm::vec2 size, glm::vec2 pivot);

private:
    struct Batch {
        DrawState state;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool clearStencil = false;
    };

    std::uint32_t StartRun(const DrawState& state, std::size_t vertexCount, std::size_t indexCount);
    void Flush(const Batch& batch);

    glm::mat4 viewProjection_{1};
    glm::ivec2 targetSize_{0};
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    RenderStats stats_;
    bool begun_ = false;
    double shownAt_ = 0;  // the runtime's unscaled time at Begin, stamped on the textures drawn

    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::size_t indexCapacity_ = 0;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Material> defaultMaterial_;
};

}  // namespace Engine
