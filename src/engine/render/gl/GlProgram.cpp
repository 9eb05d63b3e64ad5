/*
 * Builds a GL program around a shader's source, which has to define `Shade()`: shared declarations
 * go before it, and after it a main that writes its color, faded at the clip's edges if clipping
 * is on. Compile and link errors reach the constructor as exceptions; it logs them and leaves the
 * name 0, by which a caller knows to skip the draw. Uniform locations are looked up once and
 * remembered.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kVaryings = R"(
precision highp float;
varying vec2 v_uv;
varying vec4 v_color;
varying vec4 v_data;
varying vec3 v_world;
)";

constexpr const char* kVertexStage = R"(
uniform mat4 u_viewProjection;
attribute vec3 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec4 a_data;
void main() {
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_data = a_data;
    v_world = a_position;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The sampler keeps its initial 0, the texture unit that is active by default. The line directive
// makes compile errors count from the shader's own source, not from the text put before it.
constexpr const char* kFragmentStart = "uniform sampler2D u_texture;\n#line 1\n";

constexpr const char* kPlainMain = "\nvoid main() { gl_FragColor = Shade(); }\n";

// The smaller distance to an edge decides. With a half width of 40 and a sharpness of 1/20, a
// point 30 from the center gets (40 - 30) / 20 = 0.5. Scaling all four channels suits
// premultiplied color.
constexpr const char* kClippedMain = R"(
uniform vec4 u_clipArea;
uniform vec2 u_clipSharpness;
void main() {
    vec2 inside = (u_clipArea.zw - abs(v_world.xy - u_clipArea.xy)) * u_clipSharpness;
    gl_FragColor = Shade() * clamp(min(inside.x, inside.y), 0.0, 1.0);
}
)";

using Report = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint name = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    GLint compiled = GL_FALSE;
    glGetShaderiv(name, GL_COMPILE_STATUS, &compiled);
    Report report{};
    glGetShaderInfoLog(name, report.size(), nullptr, report.data());
    glAttachShader(program, name);
    // While attached, the stage is only marked for deletion and goes with the program, so the
    // throw below leaves nothing behind.
    glDeleteShader(name);
    if (compiled == GL_FALSE) {
        throw std::runtime_error(report.data());
    }
}

void Link(GLuint program) {
    // Locations take effect at linking, so they are set first. They are the same for every program
    // because the device describes its attributes just once.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kUvAttribute, "a_uv");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kDataAttribute, "a_data");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        Report report{};
        glGetProgramInfoLog(program, report.size(), nullptr, report.data());
        throw std::runtime_error(report.data());
    }
}

} // namespace

GlProgram::GlProgram(const Shader& shader, bool clipped) : m_Name(glCreateProgram()) {
    const std::string varyings = kVaryings;
    try {
        Attach(m_Name, GL_VERTEX_SHADER, varyings + kVertexStage);
        Attach(m_Name, GL_FRAGMENT_SHADER,
               varyings + kFragmentStart + shader.source + (clipped ? kClippedMain : kPlainMain));
        Link(m_Name);
    } catch (const std::runtime_error& error) {
        Log::Error("Shaders/{}.glsl: {}", shader.name, error.what());
        glDeleteProgram(std::exchange(m_Name, 0));
    }
}

bool GlProgram::Use() const {
    glUseProgram(m_Name);
    return m_Name != 0;
}

GLint GlProgram::Uniform(std::string_view name) {
    auto known = m_Uniforms.find(name);
    if (known == m_Uniforms.end()) {
        // A missing uniform's -1 is remembered as well. The copy into a string supplies the ending
        // zero that a view may lack.
        known = m_Uniforms.emplace(name, glGetUniformLocation(m_Name, std::string(name).c_str())).first;
    }
    return known->second;
}

} // namespace engine
