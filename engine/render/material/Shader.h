#pragma once

#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/base/object/Shared.h"
#include "engine/render/material/ShaderSource.h"

namespace Tavo::inline Engine {

/// A GLSL program with a list of properties, from a file under assets/Shader. It is compiled when first drawn; one that
/// does not compile logs one error and draws magenta.
class Shader : public Asset {
public:
    explicit Shader(ShaderSource source) : _source(std::move(source)) {}

    /// By its path below "Shader/", such as "Lit" or "UI/Default"; null if there is none.
    static Shared<Shader> Find(std::string_view name);
    /// Reads `@include` files from "Shader/Include/". A bad `@` line logs one error and gives a magenta shader.
    static Shared<Shader> FromText(const std::string& name, const std::string& text);
    /// Plain magenta. It needs no file.
    static const Shared<Shader>& StandIn();

    const List<ShaderProperty>& Properties() const { return _source.Properties; }
    /// Null if the shader declares none of that name.
    const ShaderProperty* FindProperty(std::string_view name) const;
    const ShaderSource& Source() const { return _source; }

private:
    ShaderSource _source;
};

}  // namespace Tavo::inline Engine
