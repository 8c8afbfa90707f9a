#pragma once

#include <span>
#include <string_view>

#include "engine/reflect/Assembly.h"

namespace Tavo::Reflection::TypeCaches {

inline std::span<const Assembly> Assemblies() { return Assembly::Loaded(); }

/// Null when none has exactly that name.
inline const Assembly* GetAssemblyByName(std::string_view assemblyName) {
    for (const Assembly& assembly : Assemblies())
        if (assembly.Name() == assemblyName) return &assembly;
    return nullptr;
}

}  // namespace Tavo::Reflection::TypeCaches
