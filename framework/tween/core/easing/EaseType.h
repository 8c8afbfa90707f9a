#pragma once

#include <string_view>

#include "engine/base/containers/Dictionary.h"

namespace Tavo::Velora {

/// One ease. `delta` is the normalised time, and is not clamped.
struct EaseFunction {
    int Type;
    float (*Formula)(float from, float to, float delta, float strength);
    bool SupportStrength;
    float DefaultStrength;

    float Ease(float from, float to, float delta) const { return Formula(from, to, delta, DefaultStrength); }
    float Ease(float from, float to, float delta, float strength) const { return Formula(from, to, delta, strength); }
};

/// How assets and menus name an ease.
struct EaseFunctionAttribute {
    std::string_view Type;  ///< The name of its constant.
    std::string_view DisplayName;
    std::string_view Group;
};

/// The ids of the eases. Assets may store the numbers.
namespace EaseType {

enum : int {
    Custom = -1,  ///< The tweener's own curve.
    Linear = 0,
    Circular = 1,  ///< The short way round, for degrees.
    InQuad = 2,
    OutQuad = 3,
    InOutQuad = 4,
    InCubic = 5,
    OutCubic = 6,
    InOutCubic = 7,
    InQuart = 8,
    OutQuart = 9,
    InOutQuart = 10,
    InQuint = 11,
    OutQuint = 12,
    InOutQuint = 13,
    InSine = 14,
    OutSine = 15,
    InOutSine = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    Spring = 23,
    InBack = 24,
    OutBack = 25,
    InOutBack = 26,
    Punch = 27,  ///< Swings about the start and dies away.
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
    InElastic = 31,
    OutElastic = 32,
    InOutElastic = 33,
    Sin = 101,       ///< 1 to 20 half waves, by strength.
    Cos = 102,       ///< Likewise, about the end.
    Flash = 103,     ///< Start and end by turns, in 3 to 11 slices.
    Step = 104,      ///< 2 to 10 steps.
    Parabola = 105,  ///< To the end and back.
};

/// Both throw MissingKeyError for an id that is none of these.
const Dictionary<int, EaseFunction>& FunctionDic();
const Dictionary<int, EaseFunctionAttribute>& FunctionInfoDic();

}  // namespace EaseType
}  // namespace Tavo::Velora
