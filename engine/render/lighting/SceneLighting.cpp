/*
 * Registers the whole `RenderSettings` as one nested field, so that a scene can author it.
 */
#include "engine/render/lighting/SceneLighting.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

void SceneLighting::Describe(TypeBuilder<SceneLighting>& type) {
    type.Base<Component>().Field("Settings", &SceneLighting::Settings);
}

}  // namespace Tavo::inline Engine
