/*
 * Tweens vectors, rotations and colors as bare values, with the samples going to a callback. The
 * float vectors of two and three parts may also hold angles, so they get further overloads with
 * `clampAngle`. Color32 runs on the Color tweener and is converted back for each callback.
 */
#pragma once

#include "engine/base/maths/Color32.h"
#include "engine/base/maths/Vector2Int.h"
#include "engine/base/maths/Vector3Int.h"
#include "framework/tween/catalogue/plain/ValueFactory.h"

namespace Tavo::Velora {

struct TweenVector2 : OptionalAngle<PlainTweener<Vector2>> {};
struct TweenVector3 : OptionalAngle<PlainTweener<Vector3>> {};
struct TweenVector4 : PlainTweener<Engine::Vector4> {};
struct TweenVector2Int : PlainTweener<Vector2Int> {};
struct TweenVector3Int : PlainTweener<Vector3Int> {};
struct TweenQuaternion : PlainTweener<Quaternion> {};
struct TweenColor : PlainTweener<Engine::Color> {};

TAVO_ANGLE_VALUE_FACTORY(TweenVector2)
TAVO_ANGLE_VALUE_FACTORY(TweenVector3)
TAVO_VALUE_FACTORY(TweenVector4)
TAVO_VALUE_FACTORY(TweenVector2Int)
TAVO_VALUE_FACTORY(TweenVector3Int)
TAVO_VALUE_FACTORY(TweenQuaternion)
TAVO_VALUE_FACTORY(TweenColor)
TAVO_CONVERTED_VALUE_FACTORY(Color32, TweenColor, Color32)

}  // namespace Tavo::Velora
