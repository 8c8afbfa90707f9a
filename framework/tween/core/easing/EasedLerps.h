/*
 * Offers the eases as free functions of two ends and a time, each of which looks up its formula by
 * id at every call. One macro writes those that run at the default strength, the other those whose
 * caller passes a strength, and both macros are undefined again at the end.
 */
#pragma once

// Easing between two numbers, without a tween.

#include "framework/tween/core/easing/EaseType.h"

namespace Tavo::Velora {

// An id that is not in the table throws. Custom is in it, but runs in a straight line here.
inline float Lerp(int easeType, float from, float to, float delta) {
    return EaseType::FunctionDic()[easeType].Ease(from, to, delta);
}

#define TAVO_EASED_LERP(Name, Id) \
    inline float Name(float from, float to, float delta) { return Lerp(EaseType::Id, from, to, delta); }
// The formulas that use the strength clamp it to 0 to 1 themselves; the parabola ignores it.
#define TAVO_STRENGTH_LERP(Name, Id)                                                  \
    inline float Name(float from, float to, float delta, float strength) {            \
        return EaseType::FunctionDic()[EaseType::Id].Ease(from, to, delta, strength); \
    }

// This adds an overload of Lerp with three parameters, which calls the one above with four.
TAVO_EASED_LERP(Lerp, Linear)
TAVO_EASED_LERP(LerpCircular, Circular)
TAVO_EASED_LERP(LerpInQuad, InQuad)
TAVO_EASED_LERP(LerpOutQuad, OutQuad)
TAVO_EASED_LERP(LerpInOutQuad, InOutQuad)
TAVO_EASED_LERP(LerpInCubic, InCubic)
TAVO_EASED_LERP(LerpOutCubic, OutCubic)
TAVO_EASED_LERP(LerpInOutCubic, InOutCubic)
TAVO_EASED_LERP(LerpInQuart, InQuart)
TAVO_EASED_LERP(LerpOutQuart, OutQuart)
TAVO_EASED_LERP(LerpInOutQuart, InOutQuart)
TAVO_EASED_LERP(LerpInQuint, InQuint)
TAVO_EASED_LERP(LerpOutQuint, OutQuint)
TAVO_EASED_LERP(LerpInOutQuint, InOutQuint)
TAVO_EASED_LERP(LerpInSine, InSine)
TAVO_EASED_LERP(LerpOutSine, OutSine)
TAVO_EASED_LERP(LerpInOutSine, InOutSine)
TAVO_EASED_LERP(LerpInExpo, InExpo)
TAVO_EASED_LERP(LerpOutExpo, OutExpo)
TAVO_EASED_LERP(LerpInOutExpo, InOutExpo)
TAVO_EASED_LERP(LerpInCirc, InCirc)
TAVO_EASED_LERP(LerpOutCirc, OutCirc)
TAVO_EASED_LERP(LerpInOutCirc, InOutCirc)
TAVO_EASED_LERP(LerpSpring, Spring)
TAVO_EASED_LERP(LerpInBack, InBack)
TAVO_EASED_LERP(LerpOutBack, OutBack)
TAVO_EASED_LERP(LerpInOutBack, InOutBack)
TAVO_EASED_LERP(LerpPunch, Punch)
TAVO_EASED_LERP(LerpInBounce, InBounce)
TAVO_EASED_LERP(LerpOutBounce, OutBounce)
TAVO_EASED_LERP(LerpInOutBounce, InOutBounce)
TAVO_EASED_LERP(LerpInElastic, InElastic)
TAVO_EASED_LERP(LerpOutElastic, OutElastic)
TAVO_EASED_LERP(LerpInOutElastic, InOutElastic)
TAVO_STRENGTH_LERP(LerpSin, Sin)
TAVO_STRENGTH_LERP(LerpCos, Cos)
TAVO_STRENGTH_LERP(LerpFlash, Flash)
TAVO_STRENGTH_LERP(LerpStep, Step)
TAVO_STRENGTH_LERP(LerpParabola, Parabola)

#undef TAVO_EASED_LERP
#undef TAVO_STRENGTH_LERP

}  // namespace Tavo::Velora
