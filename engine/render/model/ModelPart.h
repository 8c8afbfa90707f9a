#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/base/maths/Color.h"
#include "engine/render/model/Primitive.h"

namespace Tavo::inline Engine {

class Model;

/// `Up` lights a part as if it lay on the ground, which suits thin leaves.
enum class ModelShading { Flat, Smooth, Up };
TAVO_ENUM(ModelShading, Flat, Smooth, Up)

enum class ModelAxis { X, Y, Z };
TAVO_ENUM(ModelAxis, X, Y, Z)

/// A row of copies: each is moved, turned and scaled one more time than the last.
struct ModelRepeat {
    int Count = 1;
    Vector3 Step;
    Vector3 Turn;
    float Grow = 1;

    static void Describe(TypeBuilder<ModelRepeat>& type);
};

/// Copies at random places within a box about the part's position.
struct ModelScatter {
    int Count = 1;
    Vector3 Area;

    static void Describe(TypeBuilder<ModelScatter>& type);
};

/// How far each copy may stray at random, either way.
struct ModelVariation {
    Vector3 Position;
    Vector3 Rotation;
    float Scale = 0;  ///< A share of its size.
    float Shade = 0;  ///< A share of its brightness.

    static void Describe(TypeBuilder<ModelVariation>& type);
};

/// A primitive, another model, a group of parts, or all three, with its place, paint and copies. docs/rendering.md is
/// the guide for artists.
struct ModelPart : Primitive {
    Shared<Engine::Model> Model;
    List<ModelPart> Parts;

    Vector3 Position;
    Vector3 Rotation;
    Vector3 Scale = Vector3::One();
    bool Stand = false;  ///< The primitive's lowest point is at the part's origin, rather than its centre.

    std::optional<Engine::Color> Color;     ///< Otherwise its group's.
    List<Engine::Color> Colors;             ///< Each copy takes one at random.
    std::optional<Engine::Color> TopColor;  ///< Blends from the colour at the bottom to this.
    float Mottle = 0;                       ///< The share by which each face's brightness strays.
    float Jitter = 0;                       ///< How far each corner strays.
    ModelShading Shading = ModelShading::Flat;
    bool TwoSided = false;
    bool Rooted =
        false;  ///< All vertices of a copy get its origin's x and z as their uv, for shaders to move it whole.

    ModelScatter Scatter;
    List<ModelRepeat> Repeat;
    int Ring = 1;
    ModelAxis RingAxis = ModelAxis::Y;
    List<ModelAxis> Mirror;
    ModelVariation Vary;
    int Seed = 0;

    static void Describe(TypeBuilder<ModelPart>& type);
};

/// A model file as it was written, for other models to include. Loading the same path as a Mesh bakes it.
class Model : public Asset {
public:
    ModelPart Root;
};

}  // namespace Tavo::inline Engine
