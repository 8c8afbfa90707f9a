/*
 * Holds the one set of render settings in force and registers its fields by name.
 */
#include "engine/render/lighting/RenderSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/material/Material.h"

namespace Tavo::inline Engine {

RenderSettings& RenderSettings::Current() {
    // Built with the header's defaults at the first call, and kept until the program ends. Callers
    // get a reference, so assigning to it, as `SceneLighting` does, changes the settings for
    // everyone.
    static RenderSettings settings;
    return settings;
}

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
    type.Field("AmbientLight", &RenderSettings::AmbientLight)
        .Field("AmbientGround", &RenderSettings::AmbientGround)
        .Field("Fog", &RenderSettings::Fog)
        .Field("FogColor", &RenderSettings::FogColor)
        .Field("FogMode", &RenderSettings::FogMode)
        .Field("FogStartDistance", &RenderSettings::FogStartDistance)
        .Field("FogEndDistance", &RenderSettings::FogEndDistance)
        .Field("FogDensity", &RenderSettings::FogDensity)
        .Field("Skybox", &RenderSettings::Skybox)
        .Field("ShadowDistance", &RenderSettings::ShadowDistance);
}

}  // namespace Tavo::inline Engine
