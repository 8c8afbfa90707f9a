/*
 * Holds the settings, with their defaults, of the scene's editor markers: collider outlines, a
 * grid, coordinate axes and a direction handle. Each class is a Script with public fields and a
 * static Describe that hands them to reflection. Apart from IndicatorSize, nothing here computes a
 * value.
 */
#pragma once

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Vector3Int.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Script.h"

namespace Tavo::inline Engine {
// Forward declarations are enough for the Ref members below, and spare users of this header the
// physics and camera headers.
class BoxCollider;
class BoxCollider2D;
class Camera;
class CapsuleCollider;
class CircleCollider2D;
class MeshCollider;
class SphereCollider;
}  // namespace Tavo::inline Engine

// Settings of editor markers that only an editor draws; the scene keeps them so that one can.
namespace Tavo::Render {

// The numbers are written out, so reordering the names would not change the values.
enum class GizmosCoordinateSpace { World = 0, Local = 1 };
TAVO_ENUM(GizmosCoordinateSpace, World, Local)
enum class GizmosCoordinateDirection { World = 0, Local = 1 };
TAVO_ENUM(GizmosCoordinateDirection, World, Local)

/// Outlines the colliders of its object.
class AutoGizmos : public Script {
public:
    Engine::Color Color = {0, 1, 0, 1};
    bool IsWire = true;
    bool IsWireFill = true;
    Ref<Engine::BoxCollider2D> BoxCollider2D;
    Ref<Engine::CircleCollider2D> CircleCollider2D;
    Ref<Engine::BoxCollider> BoxCollider;
    Ref<Engine::SphereCollider> SphereCollider;
    Ref<Engine::MeshCollider> MeshCollider;
    Ref<Engine::CapsuleCollider> CapsuleCollider;
    Ref<Engine::Camera> Camera;
    float WireFillAlpha = 0.15f;

    static void Describe(TypeBuilder<AutoGizmos>& type);
};

class GizmosGrid : public Script {
public:
    GizmosCoordinateSpace Space = GizmosCoordinateSpace::World;
    GizmosCoordinateDirection Direction = GizmosCoordinateDirection::World;
    // With the defaults, 10 cells of size 1 span 10 units along each axis.
    Vector3 CellSize = {1, 1, 1};
    Vector3Int Size = {10, 10, 10};  ///< Cells along each axis.
    Engine::Color Color = {0, 1, 0, 1};

    static void Describe(TypeBuilder<GizmosGrid>& type);
};

class GizmosCoordinate : public Script {
public:
    // Starts out local, unlike GizmosGrid, which starts in world space.
    GizmosCoordinateSpace Space = GizmosCoordinateSpace::Local;
    GizmosCoordinateDirection Direction = GizmosCoordinateDirection::Local;
    float Length = 100;

    static void Describe(TypeBuilder<GizmosCoordinate>& type);
};

class DirectionIndicator : public Script {
public:
    // Each axis has a bit of its own, so that they combine: 1 + 2 + 4 = 7 means all, and 1 + 4 = 5
    // means X and Z.
    enum class Axis { X = 1, Y = 2, Z = 4 };
    friend TAVO_ENUM(Axis, X, Y, Z)

    Axis ShowAxis = static_cast<Axis>(7);  ///< Flags: all three.
    float HandleSize = 1;
    Engine::Color HandleColor = {0, 1, 0, 1};
    Engine::Color AxisXColor = {1, 0, 0, 1};
    Engine::Color AxisYColor = {0, 1, 0, 1};
    Engine::Color AxisZColor = {0, 0, 1, 1};

    // Follows HandleSize without any clamping: 1 gives 0.2, and 0 gives 0.
    float IndicatorSize() const { return HandleSize * 0.2f; }

    static void Describe(TypeBuilder<DirectionIndicator>& type);
};

}  // namespace Tavo::Render
