#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <vector>

/// The macros that a shader is compiled with, as bits.
namespace variant {
enum : unsigned { Streamed = 1, Skinned = 2, Textured = 4, Detailed = 8, CutOff = 16, Fogged = 32, Premultiplied = 64 };
}

/// One variant of a shader, ready to use.
struct GlProgram {
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    GLuint id = 0;
    /// Those that the material gives, and those that the view gives.
    std::vector<Uniform> properties, viewUniforms;
    /// The pass whose view it was last given.
    int pass = -1;
};

/// Compiles the shaders of assets/shaders as they are needed. The programs end with their context.
class GlShaders {
public:
    /// Throws `GraphicsError` or `AssetError`.
    GlProgram& Get(const std::string& shader, unsigned variantBits);

private:
    std::map<std::string, std::map<unsigned, GlProgram>> programs;
};
