#pragma once

// Private to the drawing backend: the vertex layout that every program is linked against.
namespace Engine {

namespace ShaderLayout {
constexpr unsigned int kPosition = 0;
constexpr unsigned int kUv = 1;
constexpr unsigned int kColor = 2;
}  // namespace ShaderLayout

/// Drops the built-in shaders; the GraphicsDevice calls it before its context goes.
void ReleaseBuiltInShaders();

}  // namespace Engine
