/*
 * Does arithmetic on a colour held as four floats, and declares its conversions to and from
 * vectors, HSV and HTML codes. The operators treat alpha like the other channels and do not clamp,
 * so results may leave the range from 0 to 1. Compound operators go through the plain ones, so a
 * change to those reaches both.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/maths/Vector4.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// Channels run from 0 to 1 and are not clamped. The default is transparent black.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    constexpr Color() = default;
    // Opaque unless told otherwise, whereas the default constructor leaves alpha at 0.
    constexpr Color(float r, float g, float b, float a = 1) : R(r), G(g), B(b), A(a) {}
    // Explicit in both directions, so a vector and a colour never stand in for each other
    // unnoticed.
    constexpr explicit Color(const Vector4& v) : R(v.X), G(v.Y), B(v.Z), A(v.W) {}
    constexpr explicit operator Vector4() const { return {R, G, B, A}; }

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    // ParseHtml calls this colour "lime"; its "green" is the darker #008000.
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    // Not the same as "yellow" in ParseHtml, which is #ff0 with full green and no blue.
    static constexpr Color Yellow() { return {1, 235 / 255.0f, 4 / 255.0f}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }

    // Adding two opaque colours gives an alpha of 2. Use WithAlpha afterwards if the sum must stay
    // opaque.
    constexpr Color operator+(const Color& v) const { return {R + v.R, G + v.G, B + v.B, A + v.A}; }
    constexpr Color operator-(const Color& v) const { return {R - v.R, G - v.G, B - v.B, A - v.A}; }
    constexpr Color operator-() const { return {-R, -G, -B, -A}; }
    constexpr Color operator*(float s) const { return {R * s, G * s, B * s, A * s}; }
    constexpr Color operator/(float s) const { return {R / s, G / s, B / s, A / s}; }
    constexpr Color& operator/=(float s) { return *this = *this / s; }
    constexpr Color& operator+=(const Color& v) { return *this = *this + v; }
    constexpr Color& operator-=(const Color& v) { return *this = *this - v; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    friend constexpr Color operator*(float s, const Color& v) { return v * s; }
    // Gives a reference, so a channel can be set by number. ParseHtml relies on 0 to 3 meaning R,
    // G, B and A to store digits in the order they are read.
    float& operator[](int index) { return ComponentAt(index, R, G, B, A); }
    float operator[](int index) const { return ComponentAt(index, R, G, B, A); }
    // Works channel by channel, so white leaves the other colour as it is, and an opaque tint
    // keeps its alpha.
    constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Alpha is left out, so RGBToHSV can take this as the value of a transparent colour too.
    constexpr float MaxColorComponent() const { return std::max({R, G, B}); }
    // A t outside 0 to 1 carries on past the ends: from 0 to 1, a t of 1.5 gives 1.5. Lerp stops
    // at the ends.
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr bool Approximately(const Color& a, const Color& b) {
        return Vector4::Approximately(Vector4(a), Vector4(b));
    }

    /// Hue, saturation and value, each from 0 to 1. The hue wraps, and the result is opaque.
    static Color HSVToRGB(float hue, float saturation, float value);
    // Alpha is dropped, so a trip back through HSVToRGB comes out opaque. Greys report a hue of 0,
    // and black a saturation of 0 as well.
    static void RGBToHSV(const Color& color, float& hue, float& saturation, float& value);

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name such as "orange", in either case.
    static std::optional<Color> ParseHtml(std::string_view text);

    // Compares exactly; computed colours are better compared with Approximately.
    constexpr bool operator==(const Color&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Color>& type);
};

}  // namespace Tavo::inline Engine
