/*
 * Keeps a shader's named properties in a list and sends them to GL when drawing. The setters go
 * through Find, which makes or reuses an entry, resolves a new one's uniform locations once and
 * takes a new revision; the getters go through Lookup, which changes nothing. Apply then walks the
 * list in the order the names were first set and uploads by the cached locations, so the
 * material's program must be bound by then. Revisions come from the counter textures use, which
 * lets revision() compare the two.
 */
#include "Engine/Graphics/Material.h"

#include <algorithm>

#include "Engine/Graphics/GLInternal.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {
namespace {
constexpr std::string_view kMainTexture = "_MainTex";
// Appended to a property's name, so `_MainTex` has its scale and offset in `_MainTex_ST`.
constexpr std::string_view kScaleOffsetSuffix = "_ST";
}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)), revision_(Texture::NextRevision()) {}

// The newest of the material's own revision and those of its ready textures: set at 7 with a
// texture changed at 9, it gives 9.
std::uint64_t Material::revision() const {
    std::uint64_t latest = revision_;
    for (const Property& property : properties_)
        // One still to come counts once read: a texture's first revision is newer than anything before it.
        if (property.texture.ready() && property.texture) latest = std::max(latest, property.texture->revision());
    return latest;
}

std::shared_ptr<Material> Material::Sprite() { return std::make_shared<Material>(Shader::Sprite()); }

// Without a shader the scale and offset location is -1, which GL ignores on upload.
void Material::Resolve(Property& property) const {
    const Shader::Uniform uniform = shader_ ? shader_->Find(property.name) : Shader::Uniform{};
    property.location = uniform.location;
    property.type = uniform.type;
    property.scaleOffsetLocation = shader_ ? shader_->Location(property.name + std::string(kScaleOffsetSuffix)) : -1;
}

// The reference points into `properties_`, so it holds until another name is added; the setters
// use it at once. A name already known keeps its locations, value, texture and scale, and changes
// kind alone.
Material::Property& Material::Find(std::string_view name, Kind kind) {
    // Every setter comes through here.
    revision_ = Texture::NextRevision();
    for (Property& property : properties_) {
        if (property.name == name) {
            property.kind = kind;
            return property;
        }
    }
    Property& property = properties_.emplace_back();
    property.name = std::string(name);
    property.kind = kind;
    Resolve(property);
    return property;
}

const Material::Property* Material::Lookup(std::string_view name) const {
    for (const Property& property : properties_) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    Find(name, Kind::Float).value = glm::vec4(value, 0, 0, 0);
}
void Material::SetVector(std::string_view name, const glm::vec4& value) { Find(name, Kind::Vector).value = value; }
void Material::SetTexture(std::string_view name, SpriteTexture texture) {
    Find(name, Kind::Texture).texture = std::move(texture);
}
// Offset sits in z and w, scale in x and y, so setting one leaves the other as it was. Either may
// be set before the texture itself.
void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
    Property& property = Find(name, Kind::Texture);
    property.scaleOffset.z = offset.x;
    property.scaleOffset.w = offset.y;
}
void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
    Property& property = Find(name, Kind::Texture);
    property.scaleOffset.x = scale.x;
    property.scaleOffset.y = scale.y;
}

float Material::GetFloat(std::string_view name) const {
    const Property* property = Lookup(name);
    return property ? property->value.x : 0.0f;
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const Property* property = Lookup(name);
    return property ? property->texture.shared() : nullptr;
}
glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    const Property* property = Lookup(name);
    return property ? glm::vec2(property->scaleOffset.z, property->scaleOffset.w) : glm::vec2(0);
}
void Material::Apply(int firstUnit) const {
    int unit = firstUnit;
    for (const Property& property : properties_) {
        if (property.kind == Kind::Texture) {
            glUniform4f(property.scaleOffsetLocation, property.scaleOffset.x, property.scaleOffset.y,
                        property.scaleOffset.z, property.scaleOffset.w);
            // Skipped before `unit` moves on, so the other textures take units without gaps: from
            // 1, with `_MainTex`, A and B, A gets 1 and B gets 2.
            if (property.name == kMainTexture || property.location < 0) {
                continue;
            }
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, property.texture ? property.texture->id() : 0);
            glUniform1i(property.location, unit);
            ++unit;
        } else if (property.location >= 0) {
            // A float or a vector fills as much of the uniform as it has.
            const glm::vec4& v = property.value;
            // Chosen by the uniform's type in the shader, not by the setter used, since GL rejects
            // a call of the wrong type. SetFloat with 0.5 on a vec2 sends (0.5, 0); an int uniform
            // drops the fraction, 2.9 becoming 2.
            switch (property.type) {
                case GL_FLOAT: glUniform1f(property.location, v.x); break;
                case GL_FLOAT_VEC2: glUniform2f(property.location, v.x, v.y); break;
                case GL_FLOAT_VEC3: glUniform3f(property.location, v.x, v.y, v.z); break;
                case GL_FLOAT_VEC4: glUniform4f(property.location, v.x, v.y, v.z, v.w); break;
                case GL_INT:
                case GL_BOOL: glUniform1i(property.location, static_cast<GLint>(v.x)); break;
                default: break;
            }
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine
