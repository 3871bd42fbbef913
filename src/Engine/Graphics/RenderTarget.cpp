/*
 * Wraps a texture in a framebuffer that can be drawn to, read back and copied into. Bind saves the
 * framebuffer and viewport it finds and Unbind puts them back, so targets can be nested if they
 * are unbound in reverse order. Clear and ReadPixels bind for themselves and leave a target bound
 * if it already was. The copies check their arguments, then meet in BlitFrom, which keeps the
 * current bindings. Regions count rows from the top and GL from the bottom, so partial reads and
 * copies flip y on the way.
 */
#include "Engine/Graphics/RenderTarget.h"

#include <fmt/format.h>

#include "Engine/Graphics/GLInternal.h"
#include "Engine/Graphics/GraphicsDevice.h"
#include "Engine/Graphics/GraphicsError.h"

namespace Engine {

RenderTarget::RenderTarget(int width, int height, const RenderTargetOptions& options) {
    texture_ = Texture::Create(width, height, options.format, {.filter = options.filter, .premultiply = false});
    // Remembered so that the destructor can tell whether these GL names still belong to the
    // current context.
    context_ = GraphicsDevice::ContextNumber();
    glGenFramebuffers(1, &framebuffer_);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
    if (options.stencil) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Put back before the status is examined, so the caller's framebuffer is bound again on
    // failure too.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws gets no destructor call, so the GL names are deleted here.
        // `texture_` is a finished member and cleans up after itself.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
        throw GraphicsError(fmt::format("cannot make a render target of {} x {}: status {:#x}", width, height, status));
    }
}

RenderTarget::~RenderTarget() {
    // In another context the same numbers could name other objects, which deleting would destroy.
    if (context_ != GraphicsDevice::ContextNumber()) return;  // gone with its context
    // Deleting a bound framebuffer makes GL fall back to framebuffer 0; unbinding first returns to
    // the one that was in use before.
    if (bound_) {
        Unbind();
    }
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

// A second Bind without an Unbind makes the target current again but keeps the state saved first;
// saving again could record this target as its own predecessor. Binds aren't counted, so one
// Unbind ends them all.
void RenderTarget::Bind() {
    if (!bound_) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
        glGetIntegerv(GL_VIEWPORT, previousViewport_);
        bound_ = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width(), height());
    // Marked on binding, ahead of the drawing that follows.
    texture_->MarkChanged();
}

// Does nothing unless bound. With A bound and then B, B's Unbind returns to A and A's to what came
// before.
void RenderTarget::Unbind() {
    if (!bound_) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
    bound_ = false;
    // A software GL queues each batch it is handed in a slot of its own, taking a new slot when the last is still
    // being drawn, and lets go of what a slot drew with only when that slot is next taken. A target drawn and then
    // the screen, without waiting, leaves slots that later frames never take again, holding every texture they drew
    // (a colouring page's canvases and pictures, 24 MB) after the app has deleted them.
    if (GraphicsDevice::SoftwareRasteriser()) glFinish();
}

void RenderTarget::Clear(const glm::vec4& color) {
    const bool wasBound = bound_;
    Bind();
    // The stencil is included when this target has one.
    GL::Clear(color, stencil_ != 0);
    if (!wasBound) {
        Unbind();
    }
}

Image RenderTarget::ReadPixels() { return ReadPixels({0, 0, width(), height()}); }

Image RenderTarget::ReadPixels(const PixelRect& region) {
    // A region may touch the edges and may be empty; one reaching past them throws before any GL
    // state changes.
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 || region.x + region.width > width() ||
        region.y + region.height > height()) {
        throw GraphicsError(fmt::format("cannot read {} x {} at ({}, {}) of a render target of {} x {}", region.width,
                                        region.height, region.x, region.y, width(), height()));
    }
    const bool wasBound = bound_;
    Bind();
    // The region's lower edge, counted from the bottom: in a target 100 high, y = 10 with a height
    // of 20 starts at GL row 70.
    Image image = GL::ReadFramebuffer(region.x, height() - region.y - region.height, region.width, region.height,
                                      texture_->format());
    if (!wasBound) {
        Unbind();
    }
    return image;
}

void RenderTarget::CopyFrom(const RenderTarget& source) {
    if (source.size() != size() || source.texture_->format() != texture_->format()) {
        throw GraphicsError(fmt::format("cannot copy a render target of {} x {} into one of {} x {}", source.width(),
                                        source.height(), width(), height()));
    }
    // Both are whole and of one size, so no row needs flipping.
    BlitFrom(source.framebuffer_, {0, 0}, size(), {0, 0});
}

void RenderTarget::CopyFrom(const Texture& source, const PixelRect& region) {
    // This form fills the whole target, so the region must have exactly its size; the call below
    // checks the position and format.
    if (region.width != width() || region.height != height()) {
        throw GraphicsError(fmt::format("cannot copy {} x {} of a texture into a target of {} x {}", region.width,
                                        region.height, width(), height()));
    }
    CopyFrom(source, region, {0, 0});
}

namespace {

// Throws unless the formats match and the region lies inside both textures. Ending on the edge is
// allowed: 40 wide at x = 60 fits a width of 100, at 61 it doesn't.
void CheckCopy(const Texture& source, const PixelRect& region, glm::ivec2 to, const Texture& target) {
    if (source.format() != target.format() || region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
        region.x + region.width > source.width() || region.y + region.height > source.height() || to.x < 0 ||
        to.y < 0 || to.x + region.width > target.width() || to.y + region.height > target.height()) {
        throw GraphicsError(
            fmt::format("cannot copy {} x {} at ({}, {}) of a {} x {} texture to ({}, {}) of a target of {} x {}",
                        region.width, region.height, region.x, region.y, source.width(), source.height(), to.x, to.y,
                        target.width(), target.height()));
    }
}

}  // namespace

void RenderTarget::CopyFrom(const RenderTarget& source, const PixelRect& region, glm::ivec2 to) {
    CheckCopy(*source.texture_, region, to, *texture_);
    // Comes after the check, so an empty region with a bad position still throws.
    if (region.width == 0 || region.height == 0) return;
    // Each side flips by its own height. With a source 100 high and a target 50 high, 20 rows from
    // y = 10 to y = 5 go from GL row 70 to GL row 25.
    BlitFrom(source.framebuffer_, {region.x, source.height() - region.y - region.height}, {region.width, region.height},
             {to.x, height() - to.y - region.height});
}

void RenderTarget::CopyFrom(const Texture& source, const PixelRect& region, glm::ivec2 to) {
    CheckCopy(source, region, to, *texture_);
    if (region.width == 0 || region.height == 0) return;
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    // A plain texture has no framebuffer to read from, so a temporary one is wrapped around it for
    // this copy.
    GLuint from = 0;
    glGenFramebuffers(1, &from);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.id(), 0);
    // Restored before the blit because BlitFrom saves whatever is bound and returns to it. Left
    // bound, `from` would be restored there and then deleted, losing the caller's binding.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL counts rows from the bottom.
    BlitFrom(from, {region.x, source.height() - region.y - region.height}, {region.width, region.height},
             {to.x, height() - to.y - region.height});
    glDeleteFramebuffers(1, &from);
}

// Takes GL coordinates, rows from the bottom, and checks nothing itself. Reading and drawing can
// have different framebuffers bound, so both are saved. The two rectangles share one size, so
// pixels are copied one to one without scaling.
void RenderTarget::BlitFrom(unsigned int source, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to) {
    GLint read = 0, draw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
    texture_->MarkChanged();
}

}  // namespace Engine
