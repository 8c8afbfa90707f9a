#pragma once

#include <array>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/containers/Dictionary.h"
#include "engine/base/maths/LayerMask.h"
#include "engine/base/maths/Vector3.h"
#include "engine/scene/Layers.h"

namespace Tavo::inline Engine {

/// What the 3D and the 2D world share. It is the asset "PhysicsSettings" where there is one.
class PhysicsSettings : public DataAsset {
public:
    static PhysicsSettings& Current();

    Vector3 Gravity{0, -9.81f, 0};

    /// Whether colliders of the two layers touch and trigger each other. At first all do.
    bool LayersInteract(int a, int b) const { return !_ignored[a].Contains(b); }
    /// Counts for colliders that meet or move from now on.
    void IgnoreLayers(int a, int b, bool ignore = true);

    void OnLoaded() override;
    static void Describe(TypeBuilder<PhysicsSettings>& type);

private:
    /// As authored: a layer's name, and the layers that it passes through.
    Dictionary<std::string, LayerMask> _ignoredLayers;
    std::array<LayerMask, Layers::Count> _ignored;
};

/// What a query tests unless it is told otherwise: every layer but "Ignore Raycast".
inline constexpr LayerMask DefaultQueryLayers = ~LayerMask::Of(Layers::IgnoreRaycast);

}  // namespace Tavo::inline Engine
