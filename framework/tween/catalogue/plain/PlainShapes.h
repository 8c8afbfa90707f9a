/*
 * Tweens rectangles, offsets and bounds as bare values through `Value`, which takes plain ends or
 * getters and sends the samples to a callback.
 */
#pragma once

#include "framework/tween/catalogue/plain/ValueFactory.h"
#include "framework/tween/core/util/ValueParts.h"

namespace Tavo::Velora {

struct TweenRect : PlainTweener<Engine::Rect> {};
struct TweenRectInt : PlainTweener<RectInt> {};
struct TweenRectOffset : PlainTweener<RectOffset> {};
struct TweenBounds : PlainTweener<Engine::Bounds> {};
struct TweenBoundsInt : PlainTweener<BoundsInt> {};

TAVO_VALUE_FACTORY(TweenRect)
TAVO_VALUE_FACTORY(TweenRectInt)
TAVO_VALUE_FACTORY(TweenRectOffset)
TAVO_VALUE_FACTORY(TweenBounds)
TAVO_VALUE_FACTORY(TweenBoundsInt)

}  // namespace Tavo::Velora
