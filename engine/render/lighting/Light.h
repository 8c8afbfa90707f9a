#pragma once

#include "engine/base/maths/Color.h"
#include "engine/scene/Component.h"

namespace Tavo::inline Engine {

enum class LightType { Spot, Directional, Point };
TAVO_ENUM(LightType, Spot, Directional, Point)

enum class LightShadows { None, Hard, Soft };
TAVO_ENUM(LightShadows, None, Hard, Soft)

/// Shines along its object's forward axis, or all round.
///
/// The brightest directional light is the sun, and only it casts shadows. Of the point and spot lights, the four
/// nearest to the camera whose range is in view are drawn; they cost work at every pixel.
class Light : public Component {
public:
    LightType Kind = LightType::Directional;
    Engine::Color Color = {1, 0.86f, 0.62f};
    float Intensity = 0.5f;  ///< With the default ambient light, about 0.5 shows a sunlit colour as it was authored.
    float Range = 10;
    float SpotAngle = 30;  ///< The whole cone, in degrees.
    LightShadows Shadows = LightShadows::Soft;
    float ShadowStrength = 1;

    void OnEnabled() override;
    void OnDisabled() override;
    static void Describe(TypeBuilder<Light>& type);
};

}  // namespace Tavo::inline Engine
