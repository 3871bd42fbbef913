#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Graphics/Sprite.h"

namespace Engine {

class Shader;
class Texture;

/// A shader with named properties: floats, vectors (colours too) and textures with a scale and an
/// offset (`<name>_ST` in the shader). A property the shader lacks is kept and ignored. Values are
/// read when the renderer flushes, at Renderer2D::End().
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    /// The default premultiplied sprite material.
    static std::shared_ptr<Material> Sprite();

    const std::shared_ptr<Shader>& shader() const { return shader_; }

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const glm::vec4& value);
    void SetColor(std::string_view name, const glm::vec4& value) { SetVector(name, value); }
    /// A sprite's texture still to come is read when the material is first drawn with it.
    void SetTexture(std::string_view name, SpriteTexture texture);
    void SetTextureOffset(std::string_view name, glm::vec2 offset);
    void SetTextureScale(std::string_view name, glm::vec2 scale);

    /// Zero, a zero vector, an empty texture, no offset and unit scale when never set.
    float GetFloat(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    glm::vec2 GetTextureOffset(std::string_view name) const;

    /// Changes whenever a property, the shader or one of its textures changes (see Texture::revision).
    std::uint64_t revision() const;

    /// Sets the uniforms of the bound program; textures take units from `firstUnit` on. The main
    /// texture's scale and offset go to `_MainTex_ST` (the renderer binds the texture itself).
    void Apply(int firstUnit) const;

private:
    enum class Kind { Float, Vector, Texture };
    struct Property {
        std::string name;
        Kind kind = Kind::Float;
        glm::vec4 value{0};
        SpriteTexture texture;
        glm::vec4 scaleOffset{1, 1, 0, 0};
        int location = -1;
        unsigned int type = 0;
        int scaleOffsetLocation = -1;
    };

    Property& Find(std::string_view name, Kind kind);
    const Property* Lookup(std::string_view name) const;
    void Resolve(Property& property) const;

    std::shared_ptr<Shader> shader_;
    std::vector<Property> properties_;
    std::uint64_t revision_;
};

}  // namespace Engine
