/*
 * Compares and hashes blocks entry by entry, so the order in which names were first set counts.
 */
#include "engine/render/material/MaterialPropertyBlock.h"

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

bool MaterialPropertyBlock::operator==(const MaterialPropertyBlock& other) const {
    return std::ranges::equal(Entries(), other.Entries());
}

std::size_t MaterialPropertyBlock::Hash() const {
    std::size_t hash = 0;
    // Arrays are left out: blocks that differ only there share a hash, and `==` tells them apart.
    for (const Entry& entry : Entries())
        hash = HashOf(hash, entry.Name, entry.Numbers, entry.Texture ? entry.Texture->Identity() : 0);
    return hash;
}

}  // namespace Tavo::inline Engine
