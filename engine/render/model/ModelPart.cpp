/*
 * Ties the fields of a model part, and of the small records for its copies, to the names under
 * which reflection knows them. The names are plain strings, so renaming a member does not change
 * them.
 */
#include "engine/render/model/ModelPart.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

// The defaults, a Count of 1 and a Grow of 1, yield one unchanged copy.
void ModelRepeat::Describe(TypeBuilder<ModelRepeat>& type) {
    type.Field("Count", &ModelRepeat::Count)
        .Field("Step", &ModelRepeat::Step)
        .Field("Turn", &ModelRepeat::Turn)
        .Field("Grow", &ModelRepeat::Grow);
}

// A Count of 0 removes the part with all its children, since no copy is left to bake.
void ModelScatter::Describe(TypeBuilder<ModelScatter>& type) {
    type.Field("Count", &ModelScatter::Count).Field("Area", &ModelScatter::Area);
}

// Scale and Shade are shares: 0.2 lets a copy range from 0.8 to 1.2 times the normal value.
void ModelVariation::Describe(TypeBuilder<ModelVariation>& type) {
    type.Field("Position", &ModelVariation::Position)
        .Field("Rotation", &ModelVariation::Rotation)
        .Field("Scale", &ModelVariation::Scale)
        .Field("Shade", &ModelVariation::Shade);
}

// Shape to Points are inherited from Primitive and listed here directly, without a Base call.
// Parts holds the same type again, which makes the tree.
void ModelPart::Describe(TypeBuilder<ModelPart>& type) {
    type.Field("Shape", &ModelPart::Shape)
        .Field("Size", &ModelPart::Size)
        .Field("Bevel", &ModelPart::Bevel)
        .Field("Taper", &ModelPart::Taper)
        .Field("Sides", &ModelPart::Sides)
        .Field("Detail", &ModelPart::Detail)
        .Field("Thickness", &ModelPart::Thickness)
        .Field("Arc", &ModelPart::Arc)
        .Field("Points", &ModelPart::Points)
        .Field("Model", &ModelPart::Model)
        .Field("Parts", &ModelPart::Parts)
        .Field("Position", &ModelPart::Position)
        .Field("Rotation", &ModelPart::Rotation)
        .Field("Scale", &ModelPart::Scale)
        .Field("Stand", &ModelPart::Stand)
        .Field("Color", &ModelPart::Color)
        .Field("Colors", &ModelPart::Colors)
        .Field("TopColor", &ModelPart::TopColor)
        .Field("Mottle", &ModelPart::Mottle)
        .Field("Jitter", &ModelPart::Jitter)
        .Field("Shading", &ModelPart::Shading)
        .Field("TwoSided", &ModelPart::TwoSided)
        .Field("Rooted", &ModelPart::Rooted)
        .Field("Scatter", &ModelPart::Scatter)
        .Field("Repeat", &ModelPart::Repeat)
        .Field("Ring", &ModelPart::Ring)
        .Field("RingAxis", &ModelPart::RingAxis)
        .Field("Mirror", &ModelPart::Mirror)
        .Field("Vary", &ModelPart::Vary)
        .Field("Seed", &ModelPart::Seed);
}

}  // namespace Tavo::inline Engine
