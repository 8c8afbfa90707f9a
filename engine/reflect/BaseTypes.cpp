// The members of the engine's plain value types, kept here so that their own files need no reflection.

#include "engine/base/maths/AnimationCurve.h"
#include "engine/base/maths/Bounds.h"
#include "engine/base/maths/BoundsInt.h"
#include "engine/base/maths/Color.h"
#include "engine/base/maths/Color32.h"
#include "engine/base/maths/Gradient.h"
#include "engine/base/maths/Keyframe.h"
#include "engine/base/maths/LayerMask.h"
#include "engine/base/maths/Matrix4x4.h"
#include "engine/base/maths/Plane.h"
#include "engine/base/maths/Quaternion.h"
#include "engine/base/maths/Ray.h"
#include "engine/base/maths/Rect.h"
#include "engine/base/maths/RectInt.h"
#include "engine/base/maths/RectOffset.h"
#include "engine/base/maths/Vector2.h"
#include "engine/base/maths/Vector2Int.h"
#include "engine/base/maths/Vector3.h"
#include "engine/base/maths/Vector3Int.h"
#include "engine/base/maths/Vector4.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

void Vector2::Describe(TypeBuilder<Vector2>& type) { type.Field("X", &Vector2::X).Field("Y", &Vector2::Y); }

void Vector3::Describe(TypeBuilder<Vector3>& type) {
    type.Field("X", &Vector3::X).Field("Y", &Vector3::Y).Field("Z", &Vector3::Z);
}

void Vector4::Describe(TypeBuilder<Vector4>& type) {
    type.Field("X", &Vector4::X).Field("Y", &Vector4::Y).Field("Z", &Vector4::Z).Field("W", &Vector4::W);
}

void Vector2Int::Describe(TypeBuilder<Vector2Int>& type) { type.Field("X", &Vector2Int::X).Field("Y", &Vector2Int::Y); }

void Vector3Int::Describe(TypeBuilder<Vector3Int>& type) {
    type.Field("X", &Vector3Int::X).Field("Y", &Vector3Int::Y).Field("Z", &Vector3Int::Z);
}

void Quaternion::Describe(TypeBuilder<Quaternion>& type) {
    type.Field("X", &Quaternion::X).Field("Y", &Quaternion::Y).Field("Z", &Quaternion::Z).Field("W", &Quaternion::W);
}

void Color::Describe(TypeBuilder<Color>& type) {
    type.Field("R", &Color::R).Field("G", &Color::G).Field("B", &Color::B).Field("A", &Color::A);
}

void Color32::Describe(TypeBuilder<Color32>& type) {
    type.Field("R", &Color32::R).Field("G", &Color32::G).Field("B", &Color32::B).Field("A", &Color32::A);
}

void Rect::Describe(TypeBuilder<Rect>& type) {
    type.Field("X", &Rect::X).Field("Y", &Rect::Y).Field("Width", &Rect::Width).Field("Height", &Rect::Height);
}

void RectInt::Describe(TypeBuilder<RectInt>& type) {
    type.Field("X", &RectInt::X)
        .Field("Y", &RectInt::Y)
        .Field("Width", &RectInt::Width)
        .Field("Height", &RectInt::Height);
}

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
    type.Field("Left", &RectOffset::Left)
        .Field("Right", &RectOffset::Right)
        .Field("Top", &RectOffset::Top)
        .Field("Bottom", &RectOffset::Bottom);
}

void Bounds::Describe(TypeBuilder<Bounds>& type) {
    type.Field("Center", &Bounds::Center).Field("Extents", &Bounds::Extents);
}

void BoundsInt::Describe(TypeBuilder<BoundsInt>& type) {
    type.Field("Position", &BoundsInt::Position).Field("Size", &BoundsInt::Size);
}

void Ray::Describe(TypeBuilder<Ray>& type) { type.Field("Origin", &Ray::Origin).Field("Direction", &Ray::Direction); }

void Plane::Describe(TypeBuilder<Plane>& type) {
    type.Field("Normal", &Plane::Normal).Field("Distance", &Plane::Distance);
}

void LayerMask::Describe(TypeBuilder<LayerMask>& type) { type.Field("Value", &LayerMask::Value); }

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
    type.Field("Time", &Keyframe::Time)
        .Field("Value", &Keyframe::Value)
        .Field("InTangent", &Keyframe::InTangent)
        .Field("OutTangent", &Keyframe::OutTangent);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type) {
    type.Field("Keys", &AnimationCurve::Keys)
        .Field("PreWrapMode", &AnimationCurve::PreWrapMode)
        .Field("PostWrapMode", &AnimationCurve::PostWrapMode);
}

void GradientColorKey::Describe(TypeBuilder<GradientColorKey>& type) {
    type.Field("Color", &GradientColorKey::Color).Field("Time", &GradientColorKey::Time);
}

void GradientAlphaKey::Describe(TypeBuilder<GradientAlphaKey>& type) {
    type.Field("Alpha", &GradientAlphaKey::Alpha).Field("Time", &GradientAlphaKey::Time);
}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Field("ColorKeys", &Gradient::ColorKeys)
        .Field("AlphaKeys", &Gradient::AlphaKeys)
        .Field("Mode", &Gradient::Mode);
}

void Matrix4x4::Describe(TypeBuilder<Matrix4x4>&) {}

}  // namespace Tavo::inline Engine
