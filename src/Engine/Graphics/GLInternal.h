#pragma once

// Private to the drawing backend: the OpenGL ES 3.0 headers and small helpers around them.
#include <GLES3/gl3.h>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"

#include <glm/vec4.hpp>

namespace Engine::GL {

constexpr GLuint kAllStencilBits = 0xFF;

inline GLenum InternalFormat(PixelFormat format) { return format == PixelFormat::R8 ? GL_R8 : GL_RGBA8; }
inline GLenum DataFormat(PixelFormat format) { return format == PixelFormat::R8 ? GL_RED : GL_RGBA; }

/// Reads the colour attachment of the bound read framebuffer into a picture with its top row first.
/// ES guarantees only RGBA reads, so one-channel targets keep their red channel.
Image ReadFramebuffer(int width, int height, PixelFormat format);
/// A rectangle of the bound framebuffer of `height` rows, top row first; `region` counts rows from the top.
Image ReadFramebuffer(const PixelRect& region, int height, PixelFormat format);

/// Clears colour of the bound framebuffer to premultiplied `color`, and its stencil to zero when asked.
void Clear(const glm::vec4& color, bool stencil);

}  // namespace Engine::GL
