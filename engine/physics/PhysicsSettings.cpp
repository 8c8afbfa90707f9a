/*
 * Holds the settings that the 3D and 2D worlds share, loaded once on first use. Once an asset is
 * loaded, OnLoaded turns its authored layer names into a table with one mask per layer, which
 * LayersInteract then reads.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Resources.h"

namespace Tavo::inline Engine {

PhysicsSettings& PhysicsSettings::Current() {
    // Without an asset, an instance with its defaults serves for the rest of the run.
    static const auto settings = [] {
        const auto authored = Resources::Load<PhysicsSettings>("PhysicsSettings");
        return authored ? authored : MakeShared<PhysicsSettings>();
    }();
    return *settings;
}

void PhysicsSettings::IgnoreLayers(int a, int b, bool ignore) {
    // LayersInteract reads only row `a`, so both are written: ignoring 2 and 5 puts 5 in row 2 and
    // 2 in row 5.
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        if (row < 0 || row >= Layers::Count) ThrowBadIndex(row, Layers::Count);
        _ignored[row] = ignore ? _ignored[row] | LayerMask::Of(column) : _ignored[row] & ~LayerMask::Of(column);
    }
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [name, others] : _ignoredLayers) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) throw ArgumentError("There is no layer named \"" + name + "\".");
        for (int other = 0; other < Layers::Count; ++other)
            if (others.Contains(other)) IgnoreLayers(layer, other);
    }
}

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Base<DataAsset>()
        .Field("Gravity", &PhysicsSettings::Gravity)
        .Field("IgnoredLayers", &PhysicsSettings::_ignoredLayers);
}

}  // namespace Tavo::inline Engine
