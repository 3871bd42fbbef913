/*
 * Compiles and links GLSL programs, records the location and type of their active uniforms, and
 * holds the sources of the built-in shaders. The constructor does all the GL work, so a Shader
 * that exists has linked; a failure throws GraphicsError with the driver's log. Built-in shaders
 * are made at their first request through Made() and shared from one cache until
 * ReleaseBuiltInShaders() empties it. They all use the same vertex source and differ in the
 * fragment stage.
 */
#include "Engine/Graphics/Shader.h"

#include <fmt/format.h>

#include <vector>

#include "Engine/Graphics/GLInternal.h"
#include "Engine/Graphics/GraphicsError.h"
#include "Engine/Graphics/ShaderInternal.h"

namespace Engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL gives includes the closing NUL and is 0 when there is no log; at least one
    // character keeps the buffer valid.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    // The view needs its explicit length of 2, or it would end at the NUL and leave that character
    // out of the set. When nothing else is in the log, the search gives npos, and npos + 1 wraps
    // to 0, an empty string.
    log.resize(log.find_last_not_of(std::string_view("\n\0", 2)) + 1);
    // Inner line breaks become spaces so that the error message stays on one line.
    for (char& c : log) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return log;
}

GLuint Compile(const std::string& name, GLenum stage, std::string_view source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const GLint length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a NUL.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log goes with the shader object, so it is read before the deletion.
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw GraphicsError(fmt::format("shader {} ({} stage) does not compile: {}", name,
                                        stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

// The #version directive has to open the source, so it follows the raw string's bracket directly.
// v_rawUv carries the uv without the main texture's scale and offset, for shaders that place a
// second texture by their own.
constexpr std::string_view kVertexSource = R"(#version 300 es
uniform mat4 u_viewProjection;
uniform vec4 _MainTex_ST;
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec2 v_rawUv;
out vec4 v_color;
void main() {
    v_rawUv = a_uv;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
)";

// The discard includes the cutoff itself: at 0.2, an alpha of exactly 0.2 is dropped. A discarded
// fragment writes neither colour nor stencil.
constexpr std::string_view kSpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform float u_alphaCutoff;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color;
    if (color.a <= u_alphaCutoff) discard;
    fragColor = color;
}
)";

// The mask's red channel scales all four channels, as premultiplied colour requires: a reveal of
// 0.5 turns (0.8, 0, 0, 0.8) into (0.4, 0, 0, 0.4).
constexpr std::string_view kAlphaMaskFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _MaskTex_ST;
uniform float u_alphaCutoff;
in vec2 v_uv;
in vec2 v_rawUv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    float reveal = texture(_MaskTex, v_rawUv * _MaskTex_ST.xy + _MaskTex_ST.zw).r;
    vec4 color = texture(_MainTex, v_uv) * v_color * reveal;
    if (color.a <= u_alphaCutoff) discard;
    fragColor = color;
}
)";

constexpr std::string_view kSolidFragment = R"(#version 300 es
precision mediump float;
uniform float u_alphaCutoff;
in vec4 v_color;
out vec4 fragColor;
void main() {
    if (v_color.a <= u_alphaCutoff) discard;
    fragColor = v_color;
}
)";

// A sprite with a light band across its diagonal at `_ShineLocation` (0 before the picture, 1 past it).
// `_ShineRect` is the sprite's uv rectangle (u min, v min, u max, v max), so the band crosses the picture and
// not its atlas page.
constexpr std::string_view kShineFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform float u_alphaCutoff;
uniform float _ShineLocation;
uniform vec4 _ShineRect;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color;
    if (color.a <= u_alphaCutoff) discard;
    vec2 local = (v_uv - _ShineRect.xy) / max(_ShineRect.zw - _ShineRect.xy, vec2(1e-6));
    float along = (local.x + local.y) * 0.5;
    float centre = mix(-0.3, 1.3, _ShineLocation);
    float band = 1.0 - smoothstep(0.0, 0.12, abs(along - centre));
    fragColor = color + vec4(vec3(0.5 * band * color.a), 0.0);
}
)";

struct BuiltIns {
    std::shared_ptr<Shader> sprite;
    std::shared_ptr<Shader> alphaMask;
    std::shared_ptr<Shader> solid;
    std::shared_ptr<Shader> shine;
};

BuiltIns& Cache() {
    static BuiltIns builtIns;
    return builtIns;
}

// Fills the given cache slot at the first call and returns the same shader afterwards. If the
// constructor throws, the slot stays empty and the next request tries again.
std::shared_ptr<Shader> Made(std::shared_ptr<Shader>& slot, const char* name, std::string_view fragment) {
    if (!slot) {
        slot = std::make_shared<Shader>(name, kVertexSource, fragment);
    }
    return slot;
}

}  // namespace

Shader::Shader(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
    GLuint vertex = Compile(name_, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the finished vertex stage
        // is deleted by hand.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Attribute locations take effect only at linking, so they are bound before it. Fixed
    // locations let one vertex array, as Renderer2D sets it up, serve every shader.
    glBindAttribLocation(program_, ShaderLayout::kPosition, "a_position");
    glBindAttribLocation(program_, ShaderLayout::kUv, "a_uv");
    glBindAttribLocation(program_, ShaderLayout::kColor, "a_color");
    glLinkProgram(program_);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(program_, true);
        glDeleteProgram(program_);
        throw GraphicsError(fmt::format("shader {} does not link: {}", name_, log));
    }
    GLint count = 0;
    GLint longest = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // The reported length includes the NUL; the extra byte keeps the buffer from being empty when
    // the program has no active uniforms.
    std::vector<char> buffer(static_cast<std::size_t>(longest) + 1);
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), static_cast<GLsizei>(buffer.size()), &length, &size, &type,
                           buffer.data());
        std::string uniform(buffer.data(), static_cast<std::size_t>(length));
        locations_[uniform] = {glGetUniformLocation(program_, uniform.c_str()), type};
    }
}

Shader::~Shader() { glDeleteProgram(program_); }

// A name that is not an active uniform gives a default Uniform and no error; the compiler may drop
// uniforms that a shader declares but does not use.
Shader::Uniform Shader::Find(std::string_view uniform) const {
    auto found = locations_.find(uniform);
    return found == locations_.end() ? Uniform{} : found->second;
}

std::string_view Shader::SpriteVertexSource() { return kVertexSource; }

std::shared_ptr<Shader> Shader::Sprite() { return Made(Cache().sprite, "Sprite", kSpriteFragment); }
std::shared_ptr<Shader> Shader::AlphaMask() { return Made(Cache().alphaMask, "AlphaMask", kAlphaMaskFragment); }
std::shared_ptr<Shader> Shader::SolidColor() { return Made(Cache().solid, "SolidColor", kSolidFragment); }
std::shared_ptr<Shader> Shader::Shine() { return Made(Cache().shine, "Shine", kShineFragment); }

// Drops the cache's references while the GL context still lives, since the static cache would
// otherwise hold them until the program exits. A shader that someone else still holds survives
// until that reference goes, and a later request compiles a new one.
void ReleaseBuiltInShaders() { Cache() = {}; }

}  // namespace Engine
