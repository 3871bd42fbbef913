/*
 * Collects quads and meshes as vertices, indices and batches in memory, then draws them in one go.
 * Begin() empties the lists, each submission goes through StartRun(), which extends the last batch
 * or opens a new one, and End() uploads both buffers and hands the batches to Flush() in order.
 * Each batch sets the blend and colour mask it needs, and End() puts back the masks that would
 * disturb later drawing. Fingerprint() reads the same lists, which stay filled until the next
 * Begin().
 */
#include "Engine/Graphics/Renderer2D.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/GLInternal.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/ShaderInternal.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {
namespace {

// The shaders discard alpha at or below the cutoff, so a negative one keeps even fully transparent
// pixels.
constexpr float kNoAlphaTest = -1.0f;
constexpr int kMainTextureUnit = 0;
constexpr int kFirstMaterialUnit = 1;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<std::uint32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

void ApplyBlend(BlendMode blend) {
    if (blend == BlendMode::Copy) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (blend) {
        case BlendMode::Premultiplied:
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Max:
            // GL_MAX ignores the blend factors; the call below only leaves them in a known state.
            glBlendEquation(GL_MAX);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Copy: break;
    }
}

void ApplyStencil(StencilMode mode, std::uint8_t value) {
    const bool writesColour = mode != StencilMode::WriteMask;
    // Set for each batch, since a mask batch before this one may have left colour writing off.
    glColorMask(writesColour, writesColour, writesColour, writesColour);
    if (mode == StencilMode::None) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    switch (mode) {
        case StencilMode::WriteMask:
            glStencilMask(GL::kAllStencilBits);
            glStencilFunc(GL_ALWAYS, value, GL::kAllStencilBits);
            // The stencil is replaced only by fragments that survive the shader's discard, which
            // gives the mask the shape of the texture's alpha and not of its quad.
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            break;
        case StencilMode::InsideMask:
        case StencilMode::OutsideMask:
            // Pictures drawn against a mask must not alter it, as later ones test the same values.
            glStencilMask(0);
            glStencilFunc(mode == StencilMode::InsideMask ? GL_EQUAL : GL_NOTEQUAL, value, GL::kAllStencilBits);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case StencilMode::None: break;
    }
}

}  // namespace

Renderer2D::Renderer2D() {
    Image white(1, 1);
    white.Set(0, 0, {255, 255, 255, 255});
    // Sampling white leaves the vertex colour as it is, so untextured shapes can use the ordinary
    // sprite shader.
    white_ = Texture::Create(white, {.filter = TextureFilter::Nearest, .premultiply = false});
    defaultMaterial_ = Material::Sprite();

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this index buffer binding, so it must be bound while the array
    // is. The GL_ARRAY_BUFFER binding is not remembered, which is why End() binds that one again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(ShaderLayout::kPosition);
    glVertexAttribPointer(ShaderLayout::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(ShaderLayout::kUv);
    glVertexAttribPointer(ShaderLayout::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(ShaderLayout::kColor);
    glVertexAttribPointer(ShaderLayout::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // Unbound so that an index buffer bound elsewhere does not replace the one recorded here.
    glBindVertexArray(0);
}

Renderer2D::~Renderer2D() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Renderer2D::Begin(const glm::mat4& viewProjection, glm::ivec2 targetSize) {
    viewProjection_ = viewProjection;
    targetSize_ = targetSize;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    stats_ = {};
    begun_ = true;
    const Runtime* runtime = Runtime::TryCurrent();
    shownAt_ = runtime ? runtime->unscaledTime() : 0;
}

// Must run before the caller appends anything: the batch's first index and the returned base are
// the present sizes of the lists. With one quad already stored the base is 4, and the next quad's
// indices become 4, 5, 6, 4, 6, 7.
std::uint32_t Renderer2D::StartRun(const DrawState& state, std::size_t vertexCount, std::size_t indexCount) {
    if (!begun_) {
        throw GraphicsError("Renderer2D: a submission outside Begin() and End()");
    }
    // Only the last batch is compared, because joining an earlier one would change the drawing
    // order: states A, A, B, A make three batches. A stencil clear also ends the run, even between
    // equal states.
    if (batches_.empty() || batches_.back().clearStencil || !(batches_.back().state == state)) {
        batches_.push_back({state, indices_.size(), 0, false});
        if (state.texture) state.texture->MarkShown(shownAt_);
    }
    batches_.back().indexCount += indexCount;
    stats_.vertices += static_cast<int>(vertexCount);
    return static_cast<std::uint32_t>(vertices_.size());
}

void Renderer2D::DrawQuad(const std::array<glm::vec2, 4>& corners, const glm::vec4& uvRect, const glm::vec4& color,
                          const DrawState& state) {
    const std::uint32_t base = StartRun(state, corners.size(), kQuadIndices.size());
    vertices_.push_back({corners[0], {uvRect.x, uvRect.y}, color});
    vertices_.push_back({corners[1], {uvRect.z, uvRect.y}, color});
    vertices_.push_back({corners[2], {uvRect.z, uvRect.w}, color});
    vertices_.push_back({corners[3], {uvRect.x, uvRect.w}, color});
    for (std::uint32_t index : kQuadIndices) {
        indices_.push_back(base + index);
    }
    ++stats_.quads;
}

std::array<glm::vec2, 4> Renderer2D::Corners(const glm::mat4& transform, glm::vec2 size, glm::vec2 pivot) {
    // For size (2, 4) and pivot (0.5, 0.5), low is (-1, -2) and high is (1, 2), so the pivot lies
    // at the local origin.
    const glm::vec2 low = -pivot * size;
    const glm::vec2 high = low + size;
    const auto place = [&](float x, float y) { return glm::vec2(transform * glm::vec4(x, y, 0, 1)); };
    return {place(low.x, low.y), place(high.x, low.y), place(high.x, high.y), place(low.x, high.y)};
}

void Renderer2D::DrawQuad(const glm::mat4& transform, glm::vec2 size, glm::vec2 pivot, const glm::vec4& uvRect,
                          const glm::vec4& color, const DrawState& state) {
    DrawQuad(Corners(transform, size, pivot), uvRect, color, state);
}

void Renderer2D::DrawMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                          const DrawState& state) {
    // Leaves before StartRun(), so an empty mesh neither opens a batch nor splits a run.
    if (vertices.empty() || indices.empty()) {
        return;
    }
    const std::uint32_t base = StartRun(state, vertices.size(), indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t index : indices) {
        indices_.push_back(base + index);
    }
}

void Renderer2D::ClearStencil() {
    if (!begun_) {
        throw GraphicsError("Renderer2D: ClearStencil outside Begin() and End()");
    }
    // The clear is queued as a batch without indices, so it happens between the submissions around
    // it when End() runs.
    batches_.push_back({{}, indices_.size(), 0, true});
}

namespace {

// FNV-1a, 64 bits.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * kFnvPrime;
}

// Hashes the raw bytes, so T must have no padding: padding bytes could differ between equal
// values.
template <class T>
void Mix(std::uint64_t& hash, const T& value) {
    Mix(hash, &value, sizeof value);
}

}  // namespace

std::uint64_t Renderer2D::Fingerprint() const {
    std::uint64_t hash = kFnvOffset;
    Mix(hash, targetSize_);
    Mix(hash, viewProjection_);
    Mix(hash, vertices_.data(), vertices_.size() * sizeof(Vertex));
    Mix(hash, indices_.data(), indices_.size() * sizeof(std::uint32_t));
    // The state is mixed field by field because DrawState has padding after stencilValue. Textures
    // and materials count by revision, not by address.
    for (const Batch& batch : batches_) {
        const DrawState& s = batch.state;
        Mix(hash, s.texture ? s.texture->revision() : 0);
        Mix(hash, s.material ? s.material->revision() : 0);
        Mix(hash, s.blend);
        Mix(hash, s.stencil);
        Mix(hash, s.stencilValue);
        Mix(hash, s.maskAlphaCutoff);
        Mix(hash, batch.indexCount);
        Mix(hash, batch.clearStencil);
    }
    return hash;
}

void Renderer2D::End() {
    if (!begun_) {
        return;
    }
    // Cleared before the early return below, so that an empty frame is closed too.
    begun_ = false;
    if (batches_.empty()) {
        return;
    }
    glViewport(0, 0, targetSize_.x, targetSize_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The GL buffer takes the vector's capacity, not its size, so small growth in later frames
    // needs no new storage. With 100 vertices in a vector that has room for 128, it is next
    // replaced at 129.
    if (vertices_.size() > vertexCapacity_) {
        vertexCapacity_ = vertices_.capacity();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    if (indices_.size() > indexCapacity_) {
        indexCapacity_ = indices_.capacity();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_ * sizeof(std::uint32_t)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                    indices_.data());
    for (const Batch& batch : batches_) {
        Flush(batch);
    }
    glBindVertexArray(0);
    // The colour and stencil write masks also limit glClear. Left as a mask batch or a masked
    // picture sets them, they would make later clears skip those buffers.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(GL::kAllStencilBits);
    glBlendEquation(GL_FUNC_ADD);
}

void Renderer2D::Flush(const Batch& batch) {
    if (batch.clearStencil) {
        // An InsideMask or OutsideMask batch leaves the write mask at 0, with which the clear
        // would change nothing.
        glStencilMask(GL::kAllStencilBits);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        return;
    }
    if (batch.indexCount == 0) {
        return;
    }
    const DrawState& state = batch.state;
    const Material& material = state.material ? *state.material : *defaultMaterial_;
    const Shader* shader = material.shader().get();
    // A material without a shader draws nothing and is not counted as a draw call.
    if (!shader) {
        return;
    }
    glUseProgram(shader->program());
    glUniformMatrix4fv(shader->Location("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
    // Uniforms keep their value in the program between draws, so the cutoff is set each time, to
    // the value that disables the test for all but masks.
    glUniform1f(shader->Location("u_alphaCutoff"),
                state.stencil == StencilMode::WriteMask ? state.maskAlphaCutoff : kNoAlphaTest);
    // Scale 1 and offset 0 leave the uv as submitted.
    glUniform4f(shader->Location("_MainTex_ST"), 1, 1, 0, 0);
    const Texture* texture = state.texture;
    if (!texture) {
        const std::shared_ptr<Texture>& fromMaterial = material.GetTexture("_MainTex");
        texture = fromMaterial ? fromMaterial.get() : white_.get();
    }
    glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture->id());
    glUniform1i(shader->Location("_MainTex"), kMainTextureUnit);
    // The material's textures start at unit 1, so they do not displace the main texture on unit 0.
    material.Apply(kFirstMaterialUnit);
    ApplyBlend(state.blend);
    ApplyStencil(state.stencil, state.stencilValue);
    // With a vertex and index buffer bound, the last argument is an offset in bytes: first index 6
    // becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
}

}  // namespace Engine
