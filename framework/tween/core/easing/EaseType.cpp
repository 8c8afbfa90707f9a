/*
 * Computes the eases and finds them by id. Small shape functions turn time into a fraction of the
 * way; templates mirror them, join two as halves and lay them between the ends, which gives plain
 * functions of one common signature. A constant table ties each id to its formula, its names and
 * whether it takes a strength. The two dictionaries are built from that table at their first use,
 * so a new ease needs an id in the header and a row here.
 */
#include "framework/tween/core/easing/EaseType.h"

#include <cmath>
#include <numbers>

#include "engine/base/Numeric.h"
#include "engine/base/maths/Mathf.h"

namespace Tavo::Velora {
namespace {

using Formula = float (*)(float from, float to, float delta, float strength);

constexpr double Pi = std::numbers::pi;
constexpr double Tolerance = 1e-6;

// Most eases are a shape, a function of time from 0 to 1, laid between the ends. A shape that takes a root, a power
// or a sine answers in double precision, which lasts until the result is rounded.

template <auto Shape>
float Between(float from, float to, float t, float) {
    // From 10 to 20, a shape value of 0.25 gives 12.5. Shapes such as Back and Elastic leave the
    // range 0 to 1 on their way, and the result then passes beyond the ends.
    return static_cast<float>(from + (to - from) * Shape(t));
}

/// The shape run backward and upside down.
template <auto Shape>
auto Mirrored(float t) {
    // For the square at t = 0.25 this is 1 - 0.75 * 0.75 = 0.4375, where the shape itself gives
    // 0.0625, so a slow start becomes a slow end.
    return 1 - Shape(1 - t);
}

/// One shape for each half.
template <auto In, auto Out = Mirrored<In>>
auto Halves(float t) {
    // Each half runs its shape over the full 0 to 1 and covers half of the way. With the square, t
    // = 0.25 gives 0.25 / 2 = 0.125, and t = 0.75 gives (1 + 0.75) / 2 = 0.875.
    return t < 0.5f ? In(2 * t) / 2 : (1 + Out(2 * t - 1)) / 2;
}

// The exponent must be 1 or more, as the recursion counts down to 1 at compile time.
template <int Exponent>
float Power(float t) {
    if constexpr (Exponent == 1)
        return t;
    else
        return t * Power<Exponent - 1>(t);
}

double Sine(float t) { return 1 - std::sin((1 - static_cast<double>(t)) * Pi / 2); }
// Starts at 2 to the power of -10, about 0.001, and not at 0, but ends at exactly 1.
double Expo(float t) { return std::exp2(10 * (t - 1.0)); }
double Circ(float t) { return 1 - std::sqrt(1 - static_cast<double>(t) * t); }
// The bracket is negative until t is about 0.63, so the value dips to about -0.1 before it rises
// to 1.
float Back(float t) { return t * t * (t + 1.70158f * (t - 1)); }
// Dips to about -0.2, twice as deep as Back. Halves divides that by 2, so the combined ease pulls
// back by the same tenth of the way.
float WideBack(float t) { return t * t * (t + 2.5949094f * (t - 1)); }

// Overshoots on the way, with about 1.05 at t = 0.5, and ends at exactly 1, since the wobble and
// the extra factor have both run out there.
double Spring(float time) {
    const double t = time;
    // A negative base has no real power, so past the end the wobble has died away.
    const double wobble = std::sin(t * Pi * (0.2 + 2.5 * t * t * t)) * std::pow(std::max(1 - t, 0.0), 2.2);
    return (wobble + t) * (1 + 1.2 * (1 - t));
}

// Four pieces of one parabola that meet at the value 1. Each later piece falls less far, to 0.75,
// 0.9375 and 0.984375, which makes the bounces shrink.
float Bounce(float t) {
    const auto arc = [t](float middle, float lowest) { return 7.5625f * (t - middle) * (t - middle) + lowest; };
    if (t < 0.36363637f) return arc(0, 0);
    if (t < 0.72727275f) return arc(0.54545456f, 0.75f);
    if (t < 0.90909094f) return arc(0.8181818f, 0.9375f);
    return arc(0.95454544f, 0.984375f);
}

double Elastic(float t) {
    // At t = 0 the formula would give about -0.0005. Starting at exactly 0 also lets the mirrored
    // ease end exactly on its target.
    if (std::abs(t) < Tolerance) return 0;
    const double w = t - 1.0;
    return std::abs(w) < Tolerance ? 1 : -std::exp2(10 * w) * std::sin((w - 0.075) * 2 * Pi / 0.3);
}

constexpr Formula EaseLinear = Between<Power<1>>;
// A formula cannot reach the tweener's curve through its four arguments, so by id alone this ease
// runs in a straight line.
constexpr Formula EaseCustom = EaseLinear;
constexpr Formula EaseInQuad = Between<Power<2>>;
constexpr Formula EaseOutQuad = Between<Mirrored<Power<2>>>;
constexpr Formula EaseInOutQuad = Between<Halves<Power<2>>>;
constexpr Formula EaseInCubic = Between<Power<3>>;
constexpr Formula EaseOutCubic = Between<Mirrored<Power<3>>>;
constexpr Formula EaseInOutCubic = Between<Halves<Power<3>>>;
constexpr Formula EaseInQuart = Between<Power<4>>;
constexpr Formula EaseOutQuart = Between<Mirrored<Power<4>>>;
constexpr Formula EaseInOutQuart = Between<Halves<Power<4>>>;
constexpr Formula EaseInQuint = Between<Power<5>>;
constexpr Formula EaseOutQuint = Between<Mirrored<Power<5>>>;
constexpr Formula EaseInOutQuint = Between<Halves<Power<5>>>;
constexpr Formula EaseInSine = Between<Sine>;
constexpr Formula EaseOutSine = Between<Mirrored<Sine>>;
constexpr Formula EaseInOutSine = Between<Halves<Sine>>;
constexpr Formula EaseInExpo = Between<Expo>;
constexpr Formula EaseOutExpo = Between<Mirrored<Expo>>;
constexpr Formula EaseInOutExpo = Between<Halves<Expo>>;
constexpr Formula EaseInCirc = Between<Circ>;
constexpr Formula EaseOutCirc = Between<Mirrored<Circ>>;
constexpr Formula EaseInOutCirc = Between<Halves<Circ>>;
constexpr Formula EaseInBack = Between<Back>;
constexpr Formula EaseOutBack = Between<Mirrored<Back>>;
constexpr Formula EaseInOutBack = Between<Halves<WideBack>>;
constexpr Formula EaseInElastic = Between<Elastic>;
constexpr Formula EaseOutElastic = Between<Mirrored<Elastic>>;
constexpr Formula EaseInOutElastic = Between<Halves<Elastic>>;
// Bounce already settles at its end, so the plain shape is the out ease and the mirrored one the
// in ease, the reverse of the families above.
constexpr Formula EaseInBounce = Between<Mirrored<Bounce>>;
constexpr Formula EaseOutBounce = Between<Bounce>;
constexpr Formula EaseInOutBounce = Between<Halves<Mirrored<Bounce>, Bounce>>;
constexpr Formula EaseSpring = Between<Spring>;

// From 350 to 10 the difference is -340, so the value climbs by 360 - 350 + 10 = 20 and ends at
// 370. Results are not wrapped back into one turn.
float EaseCircular(float from, float to, float t, float) {
    if (to - from < -180) return from + (360 - from + to) * t;
    if (to - from > 180) return from - (360 - to + from) * t;
    return from + (to - from) * t;
}

// The rest are made for tweeners, which ease from 0 to 1, and do not add `from`.

float EasePunch(float from, float to, float t, float) {
    // At t = 1 the formula would still be off by about 0.0008 of the distance, so the ends are set
    // to 0 outright.
    if (std::abs(t) < Tolerance || std::abs(t - 1) < Tolerance) return 0;
    return static_cast<float>((to - from) * std::exp2(-10.0 * t) * std::sin(t * 2 * Pi / 0.3f));
}

float EaseParabola(float from, float to, float t, float) { return (to - from) - (to - from) * Power<2>(2 * t - 1); }

// The count is whole so that waves and slices come out even at t = 1. A strength of 0.3 between 2
// and 10 gives 4.4, hence 4.
float CountFor(float strength, float least, float most) {
    return RoundHalfEven(Mathf::Clamp01(strength) * (most - least) + least);
}

float EaseSin(float from, float to, float t, float strength) {
    return static_cast<float>((to - from) * std::sin(t * Pi * CountFor(strength, 1, 20)));
}

float EaseCos(float from, float to, float t, float strength) {
    // The added half puts the cosine at 0 both at t = 0 and, as the count is whole, at t = 1, so
    // the value starts and ends on 1.
    return static_cast<float>(1 + (to - from) * std::cos((CountFor(strength, 1, 20) * t + 0.5f) * Pi));
}

// A seventh is rounded up, so that without the test for 1 these two would end a slice short.

float EaseFlash(float, float, float t, float strength) {
    // The number of slices is odd. At strength 0 there are three: 0, then 1, then 0 again until t
    // reaches 1.
    const float slice = 1 / (2 * CountFor(strength, 1, 5) + 1);
    return t == 1 || TruncateTo(t / slice) % 2 != 0 ? 1 : 0;
}

float EaseStep(float, float, float t, float strength) {
    // At strength 0 the value is 0, then 0.5 from halfway on, and 1 only at the very end.
    const float step = 1 / CountFor(strength, 2, 10);
    return t == 1 ? 1 : step * std::trunc(t / step);
}

struct Row {
    int Id;
    Formula Ease;
    EaseFunctionAttribute Info;
    bool SupportStrength = false;
};

constexpr Row Eases[] = {
    {EaseType::Custom, EaseCustom, {"Custom", "Custom", "Custom"}},
    {EaseType::Linear, EaseLinear, {"Linear", "Linear", "Linear"}},
    {EaseType::Circular, EaseCircular, {"Circular", "Circular", "Circular"}},
    {EaseType::InQuad, EaseInQuad, {"InQuad", "In Quad", "Quad"}},
    {EaseType::OutQuad, EaseOutQuad, {"OutQuad", "Out Quad", "Quad"}},
    {EaseType::InOutQuad, EaseInOutQuad, {"InOutQuad", "In Out Quad", "Quad"}},
    {EaseType::InCubic, EaseInCubic, {"InCubic", "In Cubic", "Cubic"}},
    {EaseType::OutCubic, EaseOutCubic, {"OutCubic", "Out Cubic", "Cubic"}},
    {EaseType::InOutCubic, EaseInOutCubic, {"InOutCubic", "In Out Cubic", "Cubic"}},
    {EaseType::InQuart, EaseInQuart, {"InQuart", "In Quart", "Quart"}},
    {EaseType::OutQuart, EaseOutQuart, {"OutQuart", "Out Quart", "Quart"}},
    {EaseType::InOutQuart, EaseInOutQuart, {"InOutQuart", "In Out Quart", "Quart"}},
    {EaseType::InQuint, EaseInQuint, {"InQuint", "In Quint", "Quint"}},
    {EaseType::OutQuint, EaseOutQuint, {"OutQuint", "Out Quint", "Quint"}},
    {EaseType::InOutQuint, EaseInOutQuint, {"InOutQuint", "In Out Quint", "Quint"}},
    {EaseType::InSine, EaseInSine, {"InSine", "In Sine", "Sine"}},
    {EaseType::OutSine, EaseOutSine, {"OutSine", "Out Sine", "Sine"}},
    {EaseType::InOutSine, EaseInOutSine, {"InOutSine", "In Out Sine", "Sine"}},
    {EaseType::InExpo, EaseInExpo, {"InExpo", "In Expo", "Expo"}},
    {EaseType::OutExpo, EaseOutExpo, {"OutExpo", "Out Expo", "Expo"}},
    {EaseType::InOutExpo, EaseInOutExpo, {"InOutExpo", "In Out Expo", "Expo"}},
    {EaseType::InCirc, EaseInCirc, {"InCirc", "In Circ", "Circ"}},
    {EaseType::OutCirc, EaseOutCirc, {"OutCirc", "Out Circ", "Circ"}},
    {EaseType::InOutCirc, EaseInOutCirc, {"InOutCirc", "In Out Circ", "Circ"}},
    {EaseType::Spring, EaseSpring, {"Spring", "Spring", "Spring"}},
    {EaseType::InBack, EaseInBack, {"InBack", "In Back", "Back"}},
    {EaseType::OutBack, EaseOutBack, {"OutBack", "Out Back", "Back"}},
    {EaseType::InOutBack, EaseInOutBack, {"InOutBack", "In Out Back", "Back"}},
    {EaseType::Punch, EasePunch, {"Punch", "Punch", "Punch"}},
    {EaseType::InBounce, EaseInBounce, {"InBounce", "In Bounce", "Bounce"}},
    {EaseType::OutBounce, EaseOutBounce, {"OutBounce", "Out Bounce", "Bounce"}},
    {EaseType::InOutBounce, EaseInOutBounce, {"InOutBounce", "In Out Bounce", "Bounce"}},
    {EaseType::InElastic, EaseInElastic, {"InElastic", "In Elastic", "Elastic"}},
    {EaseType::OutElastic, EaseOutElastic, {"OutElastic", "Out Elastic", "Elastic"}},
    {EaseType::InOutElastic, EaseInOutElastic, {"InOutElastic", "In Out Elastic", "Elastic"}},
    {EaseType::Sin, EaseSin, {"Sin", "Sin", "Misc"}, true},
    {EaseType::Cos, EaseCos, {"Cos", "Cos", "Misc"}, true},
    {EaseType::Flash, EaseFlash, {"Flash", "Flash", "Misc"}, true},
    {EaseType::Step, EaseStep, {"Step", "Step", "Misc"}, true},
    {EaseType::Parabola, EaseParabola, {"Parabola", "Parabola", "Misc"}},
};

// The parameter is a plain function pointer, so only a lambda without captures fits, and callers
// must name the entry type, as it cannot be deduced from a lambda.
template <class TEntry>
Dictionary<int, TEntry> ById(TEntry (*entryOf)(const Row&)) {
    Dictionary<int, TEntry> entries;
    for (const Row& row : Eases) entries.Add(row.Id, entryOf(row));
    return entries;
}

}  // namespace

const Dictionary<int, EaseFunction>& EaseType::FunctionDic() {
    static const auto functions = ById<EaseFunction>([](const Row& row) {
        // Eases with a strength default to their least count, such as one half wave or two steps.
        // The other formulas ignore the 1.
        return EaseFunction{row.Id, row.Ease, row.SupportStrength, row.SupportStrength ? 0.0f : 1.0f};
    });
    return functions;
}

const Dictionary<int, EaseFunctionAttribute>& EaseType::FunctionInfoDic() {
    static const auto infos = ById<EaseFunctionAttribute>([](const Row& row) { return row.Info; });
    return infos;
}

}  // namespace Tavo::Velora
