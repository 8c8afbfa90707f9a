#pragma once

#include <vector>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {

enum class ShapeKind {
    None,
    Box,
    Cylinder,
    Cone,
    Sphere,
    Dome,
    Icosphere,
    Wedge,
    Prism,
    Torus,
    Plane,
    Quad,
    Blade,
    Extrusion,
    Lathe
};
TAVO_ENUM(ShapeKind, None, Box, Cylinder, Cone, Sphere, Dome, Icosphere, Wedge, Prism, Torus, Plane, Quad, Blade,
          Extrusion, Lathe)

/// A flat convex polygon whose corners run clockwise seen from outside.
using Face = std::vector<Vector3>;

/// One primitive, centred on the origin with its axis along y. docs/rendering.md says which kind reads which field.
struct Primitive {
    ShapeKind Shape = ShapeKind::None;
    Vector3 Size = Vector3::One();
    float Bevel = 0;          ///< How far edges are cut back.
    float Taper = 1;          ///< The top's size over the bottom's.
    int Sides = 8;            ///< Of anything round.
    int Detail = 0;           ///< Subdivisions of an icosphere or a plane.
    float Thickness = 0.25f;  ///< Of a torus's tube, across.
    float Arc = 360;          ///< Degrees of a torus.
    List<Vector2> Points;  ///< An extrusion's outline as (x, z), or a lathe's profile as (radius, y) from the bottom.

    /// Throws ArgumentError if the fields describe no shape.
    std::vector<Face> Faces() const;
};

}  // namespace Tavo::inline Engine
