#pragma once

#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Component.h"

namespace Tavo::inline Engine {

/// Makes its settings the current ones each time it is enabled.
class SceneLighting : public Component {
public:
    RenderSettings Settings;

    void OnEnabled() override { RenderSettings::Current() = Settings; }
    static void Describe(TypeBuilder<SceneLighting>& type);
};

}  // namespace Tavo::inline Engine
