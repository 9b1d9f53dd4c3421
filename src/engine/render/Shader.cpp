/*
 * Builds a GL program from a vertex stage that all shaders share and a fragment stage made of a
 * common prologue and the given body. The constructor compiles, binds the attribute locations,
 * links and then looks up the threshold; linking is where errors surface. Afterwards use must
 * precede setThreshold, which acts on the program in use.
 */
#include "engine/render/Shader.h"

#include "foundation/error.h"

#include <GLES2/gl2.h>

#include <array>
#include <string>

namespace engine {
namespace {

constexpr const char* VertexSource = R"(
    attribute vec2 inPosition;
    attribute vec2 inUv;
    attribute vec4 inColor;
    varying vec2 uv;
    varying vec4 color;
    void main()
    {
        gl_Position = vec4(inPosition, 0.0, 1.0);
        uv = inUv;
        color = inColor;
    })";

// Medium precision cannot address every pixel of a large sheet, and a software rasteriser has to emulate it.
constexpr const char* FragmentPrologue = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    varying vec2 uv;
    varying vec4 color;
    uniform sampler2D picture;
    uniform float threshold;
)";

void attach(GLuint program, GlObject::Kind kind, const std::string& source)
{
    // Deleted at the end of this function, yet GL keeps an attached shader until the program lets
    // go of it.
    const GlObject stage(kind);
    const char* text = source.c_str();
    glShaderSource(stage.getName(), 1, &text, nullptr);
    // A failed compilation isn't noticed here; it makes the link fail, which throws.
    glCompileShader(stage.getName());
    glAttachShader(program, stage.getName());
}

void link(GLuint program)
{
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        // A longer log is cut off to fit, with its closing zero.
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw libp::error(std::string("Shader::Shader() the graphics driver refuses a shader: ") +
                          log.data());
    }
}

} // namespace

Shader::Shader(const char* fragmentBody)
{
    const GLuint name = program.getName();
    attach(name, GlObject::Kind::VertexShader, VertexSource);
    attach(name, GlObject::Kind::FragmentShader,
           FragmentPrologue + ("void main() {" + std::string(fragmentBody) + "}"));
    // Locations take effect only at the next link, so they are bound before it. Being the same in
    // every shader, they let the batch describe its vertices once per pass.
    glBindAttribLocation(name, Position, "inPosition");
    glBindAttribLocation(name, Uv, "inUv");
    glBindAttribLocation(name, Color, "inColor");
    link(name);
    // This is -1 when the body doesn't use the threshold, and glUniform1f ignores that location.
    thresholdLocation = glGetUniformLocation(name, "threshold");
}

void Shader::use() const
{
    glUseProgram(program.getName());
}

void Shader::setThreshold(float value) const
{
    glUniform1f(thresholdLocation, value);
}

} // namespace engine
