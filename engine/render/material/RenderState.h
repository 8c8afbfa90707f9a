#pragma once

#include <string_view>

#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {

/// The numbers that "_SrcBlend" and "_DstBlend" hold.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha
};

/// The numbers that "_Cull" holds: which faces are left out.
enum class CullMode { Off, Front, Back };
TAVO_ENUM(CullMode, Off, Front, Back)

/// Lower queues are drawn first. Above `LastOpaque`, things are drawn far to near and cast no shadows.
namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

/// How triangles meet what is already drawn.
struct RenderState {
    BlendFactor Source = BlendFactor::One;
    BlendFactor Destination = BlendFactor::Zero;
    bool DepthWrite = true;
    bool DepthTest = true;
    CullMode Cull = CullMode::Back;
    int Queue = RenderQueue::Geometry;

    /// Sets the factors, the depth write and the queue for "Opaque", "Alpha", "Premultiplied", "Additive" or
    /// "Multiply". Any other name throws FormatError.
    void SetBlend(std::string_view name);

    bool operator==(const RenderState&) const = default;
};

}  // namespace Tavo::inline Engine
