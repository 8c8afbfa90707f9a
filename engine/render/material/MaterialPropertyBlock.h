#pragma once

#include "engine/render/material/PropertySheet.h"

namespace Tavo::inline Engine {

/// Values that override a material's for one renderer. It is a plain value, which the renderer copies. Renderers with
/// equal blocks are still drawn together.
class MaterialPropertyBlock : public PropertySheet {
public:
    bool IsEmpty() const { return Entries().empty(); }
    void Clear() { _entries.Clear(); }

    bool operator==(const MaterialPropertyBlock& other) const;
    std::size_t Hash() const;
};

}  // namespace Tavo::inline Engine
