#pragma once

#include <cstddef>
#include <string>

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// One bit for each of the 32 layers. It converts to and from the plain number.
struct LayerMask {
    int Value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : Value(bits) {}
    constexpr operator int() const { return Value; }

    static constexpr LayerMask Everything() { return -1; }
    /// Only the low five bits of a layer number count.
    static constexpr LayerMask Of(int layer) { return 1 << (layer & 31); }
    constexpr bool Contains(int layer) const { return (Value & Of(layer).Value) != 0; }

    std::size_t Hash() const { return static_cast<std::size_t>(Value); }
    std::string ToString() const { return std::to_string(Value); }
    static void Describe(TypeBuilder<LayerMask>& type);
};

}  // namespace Tavo::inline Engine
