#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/maths/Color.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// A colour as four bytes, laid out as textures and vertices store it.
struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : R(r), G(g), B(b), A(a) {}
    /// Clamps and rounds each channel.
    explicit Color32(const Color& color);
    constexpr operator Color() const { return Color(R, G, B, A) / 255; }

    static constexpr Color32 White() { return {255, 255, 255}; }

    constexpr bool operator==(const Color32&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Color32>& type);
};

}  // namespace Tavo::inline Engine
