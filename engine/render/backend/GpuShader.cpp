/*
 * Builds one program for each combination of feature bits and material keywords when it is first
 * asked for, and keeps it for later draws. Find looks for a match; failing that, Preamble turns
 * bits and keywords into defines, Build compiles and links the source behind them, and
 * LocateUniforms records where the properties went. The uniforms and texture units follow the
 * order of the shader's properties, and the device counts through them in that same order at a
 * draw.
 */
#include "engine/render/backend/GpuShader.h"

#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "engine/base/Logger.h"

namespace Tavo::inline Engine {

namespace {

// Takes the feature bits from the lowest up, so the names below must keep the order of
// ShaderFeature, with the textures after them in property order. Features of 130, which is 2 +
// 128, define SHADOWS and then HAS with the first texture's name.
std::string Preamble(const ShaderSource& source, unsigned features, const List<std::string>& keywords) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    const auto defineNext = [&](std::string_view name) {
        if (features & 1) text += fmt::format("#define {}\n", name);
        features >>= 1;
    };
    for (const char* name :
         {"SHADOW_PASS", "SHADOWS", "SOFT_SHADOWS", "LOCAL_LIGHTS", "FOG", "STENCIL_MASK", "SOFTWARE"})
        defineNext(name);
    for (const ShaderProperty& property : source.Properties)
        if (property.Type == ShaderPropertyType::Texture) defineNext("HAS" + property.Name);
    // A keyword that cannot name a macro, such as one with a space or a leading digit, is left
    // out, because its define would stop the whole shader from compiling.
    const auto isNamePart = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    for (const std::string& keyword : keywords)
        if (!keyword.empty() && !std::isdigit(static_cast<unsigned char>(keyword[0])) &&
            std::ranges::all_of(keyword, isNamePart))
            text += fmt::format("#define {}\n", keyword);
    return text;
}

/// The first line of the driver's complaint, with the file's name in place of its number.
std::string Complaint(GLuint object, decltype(&glGetShaderInfoLog) getLog, const ShaderSource& source) {
    char buffer[1024] = {};
    getLog(object, sizeof buffer, nullptr, buffer);
    std::string line(buffer, std::strcspn(buffer, "\n"));
    // Of "1:24(7): error", the number 1 is read and one character is counted, so just that
    // character gives way to the second file's name. A line that starts otherwise, or whose number
    // has no file, stays as it is.
    int file = 0, digits = 0;
    if (std::sscanf(line.c_str(), "%3d%n", &file, &digits) == 1 && source.Files.HasIndex(file))
        line.replace(0, digits, source.Files[file]);
    return line;
}

/// Throws FormatError with the driver's complaint.
void Build(GLuint program, const ShaderSource& source, const std::string& preamble) {
    GLint succeeded = 0;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        const char* parts[] = {preamble.c_str(),
                               (stage == GL_VERTEX_SHADER ? source.VertexCode : source.FragmentCode).c_str()};
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);  // It lives on for as long as it is attached.
        glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
        if (!succeeded) throw FormatError(Complaint(shader, glGetShaderInfoLog, source));
    }
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    if (!succeeded) throw FormatError(Complaint(program, glGetProgramInfoLog, source));
}

void LocateUniforms(GpuShader::Variant& variant, const ShaderSource& source) {
    const GLuint program = variant.Program;
    glUseProgram(program);
    if (const GLuint block = glGetUniformBlockIndex(program, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, 0);
    glUniform1i(glGetUniformLocation(program, "ShadowMap"), GpuShader::ShadowMapUnit);
    // A sampler keeps its unit for the life of the program, so units are handed out once. A
    // texture that the linked program does not use still takes one, since SetUniforms counts in
    // the same way.
    int unit = GpuShader::FirstTextureUnit;
    for (const ShaderProperty& property : source.Properties) {
        GpuShader::Uniform& uniform = variant.Uniforms.emplace_back();
        uniform.Location = glGetUniformLocation(program, property.Name.c_str());
        if (property.Type != ShaderPropertyType::Texture) continue;
        glUniform1i(uniform.Location, unit++);
        uniform.TransformName = property.Name + "_ST";
        uniform.TransformLocation = glGetUniformLocation(program, uniform.TransformName.c_str());
    }
}

}  // namespace

GpuShader::~GpuShader() {
    for (const Variant& variant : _variants) glDeleteProgram(variant.Program);
}

GpuShader::Variant* GpuShader::Find(const ShaderSource& source, unsigned features, const List<std::string>& keywords) {
    if (_isBroken) return nullptr;
    for (Variant& variant : _variants)
        if (variant.Features == features && variant.Keywords == keywords) return &variant;
    // The entry is stored before it is built, so that the destructor deletes its program even when
    // Build throws. A deque leaves its elements in place as it grows at the end, so pointers
    // returned earlier stay valid.
    Variant& variant = _variants.emplace_back(Variant{features, keywords, glCreateProgram(), {}});
    try {
        Build(variant.Program, source, Preamble(source, features, keywords));
    } catch (const FormatError& error) {
        Logger::Error(fmt::format("The shader '{}' does not compile: {}", source.Files.Front(), error.what()));
        _isBroken = true;
        return nullptr;
    }
    LocateUniforms(variant, source);
    return &variant;
}

}  // namespace Tavo::inline Engine
