#pragma once

#include <stdexcept>

namespace Engine {

/// Thrown when the drawing backend cannot do what was asked: no display, no OpenGL ES 3.0, a shader
/// that does not compile, a picture that cannot be read or written. The message is one line.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
