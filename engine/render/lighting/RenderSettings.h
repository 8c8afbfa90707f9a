#pragma once

#include "engine/base/maths/Color.h"
#include "engine/base/object/Shared.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };
TAVO_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// The scene's ambient light, fog, sky and shadow reach. A scene authors them on a `SceneLighting`.
struct RenderSettings {
    Color AmbientLight = {0.62f, 0.67f, 0.77f};   ///< From above.
    Color AmbientGround = {0.62f, 0.56f, 0.52f};  ///< From below.

    bool Fog = false;
    Color FogColor = {0.78f, 0.89f, 0.96f};
    Engine::FogMode FogMode = Engine::FogMode::Linear;
    float FogStartDistance = 40;  ///< Of linear fog.
    float FogEndDistance = 120;
    float FogDensity = 0.01f;  ///< Of the exponential kinds.

    Shared<Material> Skybox;    ///< Behind everything, for cameras that clear to the sky.
    float ShadowDistance = 60;  ///< From the camera. The shorter, the sharper.

    /// The settings that are drawn.
    static RenderSettings& Current();
    static void Describe(TypeBuilder<RenderSettings>& type);
};

}  // namespace Tavo::inline Engine
