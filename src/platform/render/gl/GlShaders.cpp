/*
 * Compiles shader files into programs, one for each combination of variant bits that is asked for,
 * and keeps them. `Get` looks in the cache and otherwise runs `Compile`, which builds one source
 * text, compiles it as both stages, links them and sorts the active uniforms into two lists.
 * `QueueDrawer` later fills those lists: one for each draw, the other once for each pass.
 */
#include "platform/render/gl/GlShaders.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/core/Assets.h"
#include "platform/render/Picture.h"

namespace {

// The position is the bit number in `variant`, so both lists must keep the same order: `CutOff` is
// 16, bit 4, and CUT_OFF stands at index 4.
constexpr std::array VariantMacros{"STREAMED", "SKINNED", "TEXTURED", "DETAILED", "CUT_OFF", "FOGGED", "PREMULTIPLIED"};

/// The text of a shader file, with each line `#include "name"` replaced by the file of that name beside it.
std::string ReadWithIncludes(const std::string& file) {
    constexpr std::string_view Directive = "#include \"";
    std::istringstream lines(Assets::ReadText(file));
    std::string text;
    int number = 0;
    for (std::string line; std::getline(lines, line); text += line + '\n') {
        ++number;
        const size_t at = line.find(Directive);
        if (at == line.npos) continue;
        const size_t name = at + Directive.size(), end = line.find('"', name);
        const std::string included = end == line.npos ? "" : line.substr(name, end - name);
        // A missing closing quote leaves the name empty and ends in the same error.
        if (included.empty() || !Assets::StaysInside(included))
            throw AssetError(fmt::format("{}: line {}: an include must name a file inside the folder shaders", file, number));
        // Replaces just the directive and its closing quote. The inserted text is not searched
        // again, so an include inside an included file stays as it is.
        line.replace(at, end + 1 - at, Assets::ReadText("shaders/" + included));
    }
    return text;
}

std::string SourceOf(const std::string& file, unsigned variantBits) {
    std::string source = "precision highp float;\nprecision highp int;\n";
    // Bits 5, for example, define STREAMED and TEXTURED. The macros precede common.glsl so that it
    // can test them as well.
    for (size_t bit = 0; bit < VariantMacros.size(); ++bit)
        if (variantBits >> bit & 1) source += fmt::format("#define {}\n", VariantMacros[bit]);
    // Restarts the count of lines, so that the driver's messages do not count the macros and
    // common.glsl.
    return source + Assets::ReadText("shaders/common.glsl") + "\n#line 1\n" + ReadWithIncludes(file);
}

// Serves shaders and programs alike, as the caller passes the matching pair of GL functions. A log
// longer than the buffer is cut.
template <class GetStatus, class GetLog>
void RequireSuccess(GLuint object, GLenum step, GetStatus getStatus, GetLog getLog, const std::string& file) {
    GLint succeeded = 0;
    getStatus(object, step, &succeeded);
    if (succeeded) return;
    char log[2048] = "";
    getLog(object, sizeof log, nullptr, log);
    throw GraphicsError(fmt::format("{}: {}", file, log));
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& file) {
    // The version must be the very first line of a shader, so it cannot be part of the shared
    // source. The second piece tells the two stages of one file apart.
    const char* pieces[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                            source.c_str()};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    RequireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
    glAttachShader(program, shader);
    // Just marks it: GL keeps an attached shader until its program is deleted.
    glDeleteShader(shader);
}

GlProgram Compile(const std::string& file, unsigned variantBits) {
    std::string source = SourceOf(file, variantBits);
    GlProgram program{.id = glCreateProgram()};
    for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) AttachStage(program.id, stage, source, file);
    glLinkProgram(program.id);
    RequireSuccess(program.id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, file);

    GLint count = 0;
    glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size;
        GLenum type;
        glGetActiveUniform(program.id, i, sizeof name, nullptr, &size, &type, name);
        // Members of a uniform block, which are filled through a buffer, have no location and are
        // skipped. A leading underscore marks a property of the material.
        if (GLint location = glGetUniformLocation(program.id, name); location >= 0)
            (name[0] == '_' ? program.properties : program.viewUniforms).push_back({name, location, type});
    }
    return program;
}

}  // namespace

GlProgram& GlShaders::Get(const std::string& shader, unsigned variantBits) {
    auto& variants = programs[shader];
    auto found = variants.find(variantBits);
    // A failed compile throws before anything is stored under these bits, so the next request
    // tries again. References to stored programs stay valid, since a map does not move its
    // entries.
    if (found == variants.end()) found = variants.emplace(variantBits, Compile("shaders/" + shader + ".glsl", variantBits)).first;
    return found->second;
}
