/*
 * Finds shaders by path or builds them from text, and supplies a built-in magenta one for text
 * that does not parse. `FromText` hands the parser `ReadInclude`, which is called back for
 * included files.
 */
#include "engine/render/material/Shader.h"

#include "engine/assets/Resources.h"
#include "engine/base/Logger.h"

namespace Tavo::inline Engine {

namespace {

// Culling is off so that the magenta shows from both sides. The matrix at location 4 takes up
// locations 4 to 7, one for each column.
constexpr const char* StandInText = R"(
@cull Off
@vertex
layout(std140) uniform Frame { mat4 ViewProjection; };
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
void main() { gl_Position = ViewProjection * aModel * vec4(aPosition, 1.0); }
@fragment
out vec4 FragmentColor;
void main() { FragmentColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

std::string ReadInclude(const std::string& name) {
    const std::string path = fmt::format("Shader/Include/{}.glsl", name);
    const std::optional<AssetFile> file = Resources::ReadFile(path);
    if (!file) throw IOError(fmt::format("There is no file \"{}\".", path));
    return file->Content;
}

}  // namespace

Shared<Shader> Shader::Find(std::string_view name) { return Resources::Load<Shader>(fmt::format("Shader/{}", name)); }

Shared<Shader> Shader::FromText(const std::string& name, const std::string& text) {
    try {
        return MakeShared<Shader>(ShaderSource::Parse(name, text, ReadInclude));
    } catch (const FormatError& error) {
        Logger::Error(error.what());
        // A copy, so the caller gets a shader object of its own and not the shared one.
        return MakeShared<Shader>(*StandIn());
    }
}

const Shared<Shader>& Shader::StandIn() {
    // The text has no `@include`, so the empty reader is never called.
    static const auto shader = MakeShared<Shader>(ShaderSource::Parse("StandIn", StandInText, {}));
    return shader;
}

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const ShaderProperty& property : Properties())
        if (property.Name == name) return &property;
    return nullptr;
}

}  // namespace Tavo::inline Engine
