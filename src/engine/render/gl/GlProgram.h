#pragma once

#include <map>
#include <string>

#include <GLES2/gl2.h>

#include "engine/render/Material.h"

namespace engine {

enum Attribute : GLuint { kPositionAttribute, kUvAttribute, kColorAttribute, kDataAttribute };

/// A shader, compiled with or without clipping. One that does not compile logs why and draws nothing.
class GlProgram {
public:
    GlProgram(const Shader& shader, bool clipped);

    /// False when it did not compile.
    bool Use() const;

    /// -1, which the device ignores, when the shader has no such uniform.
    GLint Uniform(std::string_view name);

private:
    GLuint m_Name = 0;
    std::map<std::string, GLint, std::less<>> m_Uniforms;
};

} // namespace engine
