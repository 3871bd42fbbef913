#pragma once

// Private to the drawing backend: the OpenGL ES 3.0 headers and small helpers around them.
#include <GLES3/gl3.h>

#include "Engine/Graphics/Image.h"

#include <glm/vec4.hpp>

namespace Engine::GL {

constexpr GLuint kAllStencilBits = 0xFF;

inline GLenum InternalFormat(PixelFormat format) { return format == PixelFormat::R8 ? GL_R8 : GL_RGBA8; }
inline GLenum DataFormat(PixelFormat format) { return format == PixelFormat::R8 ? GL_RED : GL_RGBA; }

/// Reads the colour attachment of the bound read framebuffer into a picture with its top row first.
/// ES guarantees only RGBA reads, so one-channel targets keep their red channel.
Image ReadFramebuffer(int width, int height, PixelFormat format);
/// The same for the rectangle of `width` x `height` whose bottom-left pixel is (left, firstRow), rows counting up.
Image ReadFramebuffer(int left, int firstRow, int width, int height, PixelFormat format);

/// Clears colour of the bound framebuffer to premultiplied `color`, and its stencil to zero when asked.
void Clear(const glm::vec4& color, bool stencil);

}  // namespace Engine::GL
