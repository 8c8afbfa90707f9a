#pragma once

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Matrix4x4.h"

namespace Tavo::inline Engine {

/// The block `Frame` of assets/Shader/Include/Engine.glsl, field for field.
struct FrameUniforms {
    static constexpr int MaxLocalLights = 4;

    struct LocalLight {
        Vector4 Position;   ///< w: one over the range squared.
        Vector4 Direction;  ///< w: the cosine of half the cone's angle, or -2 for all round.
        Engine::Color Color;
    };

    Matrix4x4 ViewProjection;
    Matrix4x4 WorldToShadow;
    Vector4 CameraPosition;  ///< w: the time in seconds.
    Vector4 SunDirection;    ///< Towards the sun.
    Color SunColor;
    Color AmbientSky;
    Color AmbientGround;
    Color FogColor;
    Vector4 FogShape;     ///< Linear scale and offset, then the two exponential densities.
    Vector4 ShadowShape;  ///< Strength, a texel in the map, a texel in the world.
    LocalLight LocalLights[MaxLocalLights];
};

}  // namespace Tavo::inline Engine
