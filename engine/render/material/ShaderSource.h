#pragma once

#include <functional>
#include <string>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector4.h"
#include "engine/render/material/RenderState.h"

namespace Tavo::inline Engine {

enum class ShaderPropertyType { Color, Vector, Float, Range, Texture };

/// A value that materials may set, and its default.
struct ShaderProperty {
    static constexpr int MaxArrayLength = 64;

    std::string Name;
    ShaderPropertyType Type = ShaderPropertyType::Float;
    Vector4 Default;      ///< A float is in x. For a texture, the colour that is sampled while none is set.
    int ArrayLength = 0;  ///< Above 0 for an array of vectors.
};

/// A shader file taken apart: GLSL for each stage, and what its `@` lines declare. See docs/rendering.md.
struct ShaderSource {
    /// Gives the text of an included file, or throws.
    using IncludeReader = std::function<std::string(const std::string& name)>;

    List<ShaderProperty> Properties;
    RenderState State;
    std::string VertexCode;  ///< Without the version line.
    std::string FragmentCode;
    List<std::string> Files;  ///< The shader's name and its includes', by the numbers that `#line` gives them.

    /// A bad `@` line throws FormatError with the file and line.
    static ShaderSource Parse(const std::string& name, const std::string& text, const IncludeReader& readInclude);
};

}  // namespace Tavo::inline Engine
