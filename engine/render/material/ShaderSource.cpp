/*
 * Splits a shader file into vertex and fragment code in one pass over its lines. Plain lines are
 * copied to the stages that are switched on; `@` lines go to `ParseDirective`, which changes the
 * render state, declares a property or parses an included file in place. Uniform declarations are
 * gathered on the side, and `Finish` puts them before the code of both stages.
 */
#include "engine/render/material/ShaderSource.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/base/maths/Color.h"

namespace Tavo::inline Engine {

namespace {

template <class T>
T Read(std::istream& words, const char* what) {
    T value{};
    // Fails both when the line has no more words and when the next one does not convert to `T`.
    if (!(words >> value)) throw FormatError(fmt::format("Expected {}.", what));
    return value;
}

Vector4 ReadColor(std::istream& words) {
    const auto color = Color::ParseHtml(Read<std::string>(words, "a colour"));
    if (!color) throw FormatError("Expected a colour such as #ff8800 or white.");
    return Vector4(*color);
}

bool ReadSwitch(std::istream& words) {
    const auto word = Read<std::string>(words, "On or Off");
    if (word != "On" && word != "Off") throw FormatError("Expected On or Off.");
    return word == "On";
}

// Serves one shader: `ParseFile` for the main file, then `Finish` once, since it moves the result
// out. The include reader is held by reference and must outlive the parser.
class Parser {
public:
    explicit Parser(const ShaderSource::IncludeReader& readInclude) : _readInclude(readInclude) {}

    void ParseFile(const std::string& name, const std::string& text) {
        // The file's place in `Files` is its number in the `#line` directives. It is added before
        // its lines are read, so a file that includes itself is not read again.
        const int file = _source.Files.Count();
        _source.Files.Add(name);
        std::istringstream lines(text);
        // Local to each file: an included file starts with both stages, and its `@vertex` or
        // `@fragment` does not affect the file that includes it.
        Stages stages;
        Emit(stages, fmt::format("#line 1 {}", file));
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            if (!line.starts_with('@')) {
                Emit(stages, line);
                continue;
            }
            try {
                ParseDirective(line, stages);
            } catch (const Error& error) {
                // Each level of inclusion adds its own prefix, so an error in an include reads
                // like "Lit:2: Common:5: Expected a number."
                throw FormatError(fmt::format("{}:{}: {}", name, number, error.what()));
            }
            Emit(stages, fmt::format("#line {} {}", number + 1, file));
        }
    }

    ShaderSource Finish() {
        // The uniforms come before the first `#line`, so they do not shift the numbering.
        _source.VertexCode.insert(0, _uniforms);
        _source.FragmentCode.insert(0, _uniforms);
        return std::move(_source);
    }

private:
    struct Stages {
        bool Vertex = true;
        bool Fragment = true;
    };

    void Emit(Stages stages, const std::string& line) {
        if (stages.Vertex) _source.VertexCode += line + '\n';
        if (stages.Fragment) _source.FragmentCode += line + '\n';
    }

    void ParseDirective(const std::string& line, Stages& stages) {
        // Drops the `@` and any trailing comment. In "@cull Off // x" the comment starts at 10, so
        // 9 characters from 1 are kept. With no comment the count is huge and `substr` stops at
        // the end.
        std::istringstream words(line.substr(1, line.find("//") - 1));
        // Numbers are read with a decimal point whatever the global locale is.
        words.imbue(std::locale::classic());
        const auto directive = Read<std::string>(words, "a directive");
        RenderState& state = _source.State;
        if (directive == "vertex" || directive == "fragment") {
            stages = {directive == "vertex", directive == "fragment"};
        } else if (directive == "include") {
            const auto name = Read<std::string>(words, "a file name");
            // Each name is read once per shader, so several includes can share another without
            // declaring things twice.
            if (!_source.Files.Contains(name)) ParseFile(name, _readInclude(name));
        } else if (directive == "blend") {
            // This also sets the depth write and the queue, so `@queue` and `@depthwrite` take
            // effect only after `@blend`.
            state.SetBlend(Read<std::string>(words, "a blend name"));
        } else if (directive == "queue") {
            state.Queue = Read<int>(words, "a number");
        } else if (directive == "cull") {
            // `Front` cannot be chosen here, but a material can set it through "_Cull".
            state.Cull = ReadSwitch(words) ? CullMode::Back : CullMode::Off;
        } else if (directive == "depthwrite") {
            state.DepthWrite = ReadSwitch(words);
        } else if (directive == "depthtest") {
            state.DepthTest = ReadSwitch(words);
        } else {
            ParseProperty(directive, words);
        }
        if (std::string extra; words >> extra) throw FormatError(fmt::format("Unexpected '{}'.", extra));
    }

    void ParseProperty(const std::string& kind, std::istream& words) {
        using enum ShaderPropertyType;
        ShaderProperty property;
        // `name` refers into `property`, so it must not be used after the move at the end.
        const std::string& name = property.Name = Read<std::string>(words, "a property name");
        if (kind == "float" || kind == "range") {
            // Both kinds take a single number and become the same uniform; only the recorded type
            // differs.
            property.Type = kind == "float" ? Float : Range;
            property.Default.X = Read<float>(words, "a number");
            _uniforms += fmt::format("uniform float {};\n", name);
        } else if (kind == "color") {
            property.Type = Color;
            property.Default = ReadColor(words);
            _uniforms += fmt::format("uniform vec4 {};\n", name);
        } else if (kind == "vector") {
            property.Type = Vector;
            for (int i = 0; i < 4; ++i) property.Default[i] = Read<float>(words, "four numbers");
            _uniforms += fmt::format("uniform vec4 {};\n", name);
        } else if (kind == "vectors") {
            property.Type = Vector;
            property.ArrayLength = Read<int>(words, "the array's length");
            // A length of 0 must not pass, since it marks a property that is no array.
            if (property.ArrayLength < 1 || property.ArrayLength > ShaderProperty::MaxArrayLength)
                throw FormatError(fmt::format("An array holds 1 to {}.", ShaderProperty::MaxArrayLength));
            _uniforms += fmt::format("uniform vec4 {}[{}];\n", name, property.ArrayLength);
        } else if (kind == "texture") {
            property.Type = Texture;
            property.Default = ReadColor(words);
            // "_MainTex" yields the uniforms `_MainTex` and `_MainTex_ST`, but only the first
            // becomes a property.
            _uniforms += fmt::format("uniform lowp sampler2D {0};\nuniform vec4 {0}_ST;\n", name);
        } else {
            throw FormatError(fmt::format("There is no directive @{}.", kind));
        }
        _source.Properties.Add(std::move(property));
    }

    const ShaderSource::IncludeReader& _readInclude;
    ShaderSource _source;
    std::string _uniforms;
};

}  // namespace

ShaderSource ShaderSource::Parse(const std::string& name, const std::string& text, const IncludeReader& readInclude) {
    Parser parser(readInclude);
    parser.ParseFile(name, text);
    return parser.Finish();
}

}  // namespace Tavo::inline Engine
