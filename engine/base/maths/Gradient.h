#pragma once

#include <cstddef>
#include <string>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Color.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

struct GradientColorKey {
    Engine::Color Color = Engine::Color::White();  ///< Its alpha is not used.
    float Time = 0;

    bool operator==(const GradientColorKey&) const = default;
    static void Describe(TypeBuilder<GradientColorKey>& type);
};

struct GradientAlphaKey {
    float Alpha = 1;
    float Time = 0;

    bool operator==(const GradientAlphaKey&) const = default;
    static void Describe(TypeBuilder<GradientAlphaKey>& type);
};

/// `Fixed` gives the first key at or after the time, with no blending.
enum class GradientMode { Blend, Fixed };
TAVO_ENUM(GradientMode, Blend, Fixed)

/// Colour and alpha over a time from 0 to 1. Keys are in order of time; with none it is opaque white.
struct Gradient {
    List<GradientColorKey> ColorKeys;
    List<GradientAlphaKey> AlphaKeys;
    GradientMode Mode = GradientMode::Blend;

    static Gradient Between(const Color& start, const Color& end);
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<Gradient>& type);
};

}  // namespace Tavo::inline Engine
