#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

/// A GL program from GLSL ES 3.00 sources. Vertex inputs are bound to the renderer's layout:
/// `a_position` (vec2, world units), `a_uv` (vec2), `a_color` (vec4, premultiplied). The renderer sets
/// `u_viewProjection` (mat4), binds the submitted texture to `_MainTex` and sets `_MainTex_ST`
/// (scale xy, offset zw) and `u_alphaCutoff` (fragments at or below it are discarded; -1 draws all).
/// It must be released while the GraphicsDevice lives.
class Shader {
public:
    /// Compiles and links; throws GraphicsError with the compiler's log, naming `name`.
    Shader(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    const std::string& name() const { return name_; }
    unsigned int program() const { return program_; }
    struct Uniform {
        int location = -1;      // -1: the program has none of that name
        unsigned int type = 0;  // the GL type, 0 when absent
    };
    Uniform Find(std::string_view uniform) const;
    int Location(std::string_view uniform) const { return Find(uniform).location; }

    /// The shaders that come with the engine, made once per GraphicsDevice.
    /// Texture × vertex colour, premultiplied.
    /// The vertex stage that the batcher's vertices need: every custom shader of the engine pairs with it.
    static std::string_view SpriteVertexSource();
    static std::shared_ptr<Shader> Sprite();
    /// `_MainTex` × vertex colour, revealed by the red channel of `_MaskTex` (same uv, own `_MaskTex_ST`).
    static std::shared_ptr<Shader> AlphaMask();
    /// Vertex colour alone.
    static std::shared_ptr<Shader> SolidColor();
    /// A sprite with a light band across it at `_ShineLocation` from 0 to 1, inside the uv rectangle `_ShineRect`.
    static std::shared_ptr<Shader> Shine();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::string name_;
    unsigned int program_ = 0;
    std::unordered_map<std::string, Uniform, NameHash, std::equal_to<>> locations_;
};

}  // namespace Engine
