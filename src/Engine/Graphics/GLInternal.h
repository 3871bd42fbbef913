#pragma once

// Private to the drawing backend: the OpenGL ES 3.0 headers and small helpers around them.
#include <GLES3/gl3.h>

#include "Engine/Graphics/Image.h"

namespace Engine::GL {

inline GLenum InternalFormat(PixelFormat format) { return format == PixelFormat::R8 ? GL_R8 : GL_RGBA8; }
inline GLenum DataFormat(PixelFormat format) { return format == PixelFormat::R8 ? GL_RED : GL_RGBA; }

/// Reads the colour attachment of the bound read framebuffer into a picture with its top row first.
/// ES guarantees only RGBA reads, so one-channel targets keep their red channel.
Image ReadFramebuffer(int width, int height, PixelFormat format);

}  // namespace Engine::GL
