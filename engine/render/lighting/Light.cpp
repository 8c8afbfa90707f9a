/*
 * Enters a light in the list of active lights while it is enabled, and registers its fields by
 * name.
 */
#include "engine/render/lighting/Light.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ActiveList.h"

namespace Tavo::inline Engine {

void Light::OnEnabled() { ActiveList<Light>::Add(this); }
// Has to mirror `OnEnabled`, or the list would go on naming a light that is off.
void Light::OnDisabled() { ActiveList<Light>::Remove(this); }

void Light::Describe(TypeBuilder<Light>& type) {
    type.Base<Component>()
        .Field("Kind", &Light::Kind)
        .Field("Color", &Light::Color)
        .Field("Intensity", &Light::Intensity)
        .Field("Range", &Light::Range)
        .Field("SpotAngle", &Light::SpotAngle)
        .Field("Shadows", &Light::Shadows)
        .Field("ShadowStrength", &Light::ShadowStrength);
}

}  // namespace Tavo::inline Engine
