#pragma once

#include "engine/render/renderers/StaticBatching.h"
#include "engine/scene/Script.h"

namespace Tavo::Util {

/// Merges the static meshes below its object when it starts.
class StaticBatch : public Script {
public:
    void OnStarted() override { StaticBatching::Combine(GetSceneObject()); }
};

}  // namespace Tavo::Util
