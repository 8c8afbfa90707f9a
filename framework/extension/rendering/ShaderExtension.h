#pragma once

#include "engine/render/material/Shader.h"

namespace Tavo::Extension::inline ShaderExtension {

/// Of that kind, if one is given. A name that ends in "_ST" stands for the texture whose scale and offset it is.
inline bool ContainsProperty(Shared<Shader> shader, std::string_view propertyName,
                             std::optional<ShaderPropertyType> propertyType = {}) {
    constexpr std::string_view tiling = "_ST";
    if (propertyName.ends_with(tiling)) propertyName.remove_suffix(tiling.size());
    const ShaderProperty* property = shader->FindProperty(propertyName);
    return property && (!propertyType || property->Type == propertyType);
}

}  // namespace Tavo::Extension::inline ShaderExtension
