/*
 * Blends a typed start and end by the eased factor and writes the result to the target or to a
 * custom setter. PrepareSample stores the ends that hold still, LoopStart redraws those that are
 * random for each loop, and Sample blends them, asking getters afresh each time. PrepareSample
 * also notes which getters and setters exist, so it has to run before Sample and again after they
 * change. The helpers at the top choose, at compile time, the defaults, limits and blending that
 * suit each type of value.
 */
#include "framework/tween/core/tweener/TypedTweener.h"

#include "engine/base/Numeric.h"
#include "engine/scene/Transform.h"
#include "framework/tween/core/util/ValueParts.h"

namespace Tavo::Velora {
namespace {

template <class T, class... TOthers>
constexpr bool IsOneOf = (std::is_same_v<T, TOthers> || ...);

template <class T>
constexpr bool IsRectangle = IsOneOf<T, Engine::Rect, Engine::RectInt>;

template <class T>
constexpr bool IsMadeOfNumbers = std::is_arithmetic_v<T> || PartsOf<T>::Count > 0;

// Flags, rotations and bounds are numbers too, but have no range that could be clamped number by
// number.
template <class T>
constexpr bool HasLimits = IsMadeOfNumbers<T> && !IsOneOf<T, bool, Quaternion, Engine::Bounds, Engine::BoundsInt>;

template <class T>
T AllOnes() {
    // The inputs only give the shape: the function ignores both and answers 1 in each part's own
    // type.
    return CombineParts(T(), T(), []<class TNumber>(TNumber, TNumber) { return TNumber(1); });
}

// The start and end that Reset gives a fresh tweener: 0 to 1 for a float, black to white for a
// color. Rectangles, rotations, text and transforms start and end at the same default, as no
// useful span fits them all.
template <class T>
std::pair<T, T> DefaultEnds() {
    if constexpr (std::is_same_v<T, Engine::Color>)
        return {T::Black(), T::White()};
    else if constexpr (std::is_same_v<T, Engine::Bounds>)
        return {T(), T(Vector3::Zero(), Vector3::One())};
    else if constexpr (std::is_same_v<T, Engine::BoundsInt>)
        return {T(), T{Vector3Int::Zero(), Vector3Int::One()}};
    else if constexpr (!IsMadeOfNumbers<T> || IsRectangle<T> || std::is_same_v<T, Quaternion>)
        return {T(), T()};
    else
        return {T(), AllOnes<T>()};
}

float BlendNumbers(float from, float to, float factor) { return from + (to - from) * factor; }

double BlendNumbers(double from, double to, float factor) { return from + (to - from) * factor; }

bool BlendNumbers(bool from, bool to, float factor) {
    // Compared after blending as 0 and 1: from true to false, a factor of 0.25 gives 0.75 and so
    // true. Exactly 0.5 gives false in both directions.
    return BlendNumbers(from ? 1.0f : 0, to ? 1.0f : 0, factor) > 0.5f;
}

int BlendNumbers(int from, int to, float factor) {
    // From 0 to 10, a factor of 0.26 gives 2.6 and so 3. The ends pass through float, which holds
    // every whole number only up to 16777216.
    return RoundTo(BlendNumbers(static_cast<float>(from), static_cast<float>(to), factor));
}

std::int64_t BlendNumbers(std::int64_t from, std::int64_t to, float factor) {
    // The difference is taken in whole numbers before it becomes a float. From 100 to 200, a
    // factor of 0.25 gives 25 + 100 = 125.
    return RoundTo<std::int64_t>(static_cast<float>(WrappingSubtract(to, from)) * factor + static_cast<float>(from));
}

}  // namespace

template <class TValue>
TypedTweener<TValue>::TypedTweener() = default;

template <class TValue>
TypedTweener<TValue>::~TypedTweener() = default;

template <class TValue>
TValue TypedTweener<TValue>::Resolve(const TweenValue<TValue>& end) {
    // Current is answered here, from the target, because the end value does not know it. A random
    // end draws anew at each call, so callers that need a steady value must store the answer.
    return end.Mode == TweenValueMode::Current ? Value() : end.GetValue();
}

template <class TValue>
TypedTweener<TValue>& TypedTweener<TValue>::SetFrom(const TValue& from) {
    // Only the value changes. The mode stays, so a start set to Random goes on drawing from its
    // range.
    return After(From.Value = from);
}

template <class TValue>
TypedTweener<TValue>& TypedTweener<TValue>::SetTo(const TValue& to) {
    return After(To.Value = to);
}

template <class TValue>
TypedTweener<TValue>& TypedTweener<TValue>::SetFrom2Current() {
    // Writes the start to the target; From itself is not assigned.
    SetValue(GetFrom());
    return *this;
}

template <class TValue>
TypedTweener<TValue>& TypedTweener<TValue>::SetTo2Current() {
    SetValue(GetTo());
    return *this;
}

template <class TValue>
TypedTweener<TValue>& TypedTweener<TValue>::SetMoves(AxisConstraint axes, bool enable) {
    // Adding axes leaves EnableAxis alone, since with it off all the parts move already. Removing
    // axes must turn it on, which SetAxis does.
    if (enable) return After(Axis = Axis | axes);
    return SetAxis(static_cast<AxisConstraint>(static_cast<int>(Axis) & ~static_cast<int>(axes)));
}

template <class TValue>
TypedTweener<TValue>& TypedTweener<TValue>::SetAxis(AxisConstraint axis) {
    Axis = axis;
    EnableAxis = true;
    return *this;
}

template <class TValue>
void TypedTweener<TValue>::DisableIndependentAxis() {
    Axis = AxisConstraint::All;
    EnableAxis = false;
}

template <class TValue>
int TypedTweener<TValue>::AxisCount() const {
    return std::max(PartsOf<TValue>::Count, 1);
}

template <class TValue>
bool TypedTweener<TValue>::SupportClampValue() const {
    // Also false for 64-bit integers, although ClampMin and ClampMax do handle them.
    return HasLimits<TValue> && !std::is_same_v<TValue, std::int64_t>;
}

template <class TValue>
TValue TypedTweener<TValue>::MinValue() const {
    return ZeroValue<TValue>();
}

template <class TValue>
TValue TypedTweener<TValue>::MaxValue() const {
    if constexpr (HasLimits<TValue> && !IsRectangle<TValue> && !std::is_same_v<TValue, Engine::RectOffset>)
        return AllOnes<TValue>();
    else
        return ZeroValue<TValue>();
}

template <class TValue>
TValue TypedTweener<TValue>::ClampMin([[maybe_unused]] const TValue& value) const {
    // Works number by number: with a least of 0, (-1, 0.5) becomes (0, 0.5). Types without limits
    // answer zero and not the value passed in, so ask SupportClampValue first.
    if constexpr (HasLimits<TValue>)
        return CombineParts(value, MinValue(), [](auto number, auto least) { return std::max(number, least); });
    else
        return ZeroValue<TValue>();
}

template <class TValue>
TValue TypedTweener<TValue>::ClampMax([[maybe_unused]] const TValue& value) const {
    if constexpr (HasLimits<TValue>)
        return CombineParts(value, MaxValue(), [](auto number, auto most) { return std::min(number, most); });
    else
        return ZeroValue<TValue>();
}

template <class TValue>
void TypedTweener<TValue>::PrepareSample() {
    Tweener::PrepareSample();
    // An end that is drawn for each loop is drawn here too, as samples may come before any loop starts.
    if (From.GetValueOnPreSample() || From.GetValueOnLoopStart()) FromValue = GetFrom();
    // An end in mode Func is not stored, as it is asked for at each sample.
    if (To.GetValueOnPreSample() || To.GetValueOnLoopStart()) ToValue = GetTo();
    EnableFromGetter = From.Mode == TweenValueMode::Func;
    EnableToGetter = To.Mode == TweenValueMode::Func;
    EnableValueGetter = static_cast<bool>(ValueGetter);
    EnableValueSetter = static_cast<bool>(ValueSetter);
}

template <class TValue>
void TypedTweener<TValue>::LoopStart() {
    // Ends in the plain Random mode keep the draw made in PrepareSample for all loops.
    if (From.GetValueOnLoopStart()) FromValue = GetFrom();
    if (To.GetValueOnLoopStart()) ToValue = GetTo();
}

// The factor is not clamped, so that eases can overshoot: from 0 to 10, a factor of 1.2 gives 12.
template <class TValue>
TValue TypedTweener<TValue>::Blend(const TValue& from, const TValue& to, float factor) {
    if constexpr (std::is_same_v<TValue, Quaternion>)
        return Quaternion::LerpUnclamped(from, to, factor);
    else if constexpr (IsMadeOfNumbers<TValue>)
        return CombineParts(from, to, [factor](auto a, auto b) { return BlendNumbers(a, b, factor); });
    else
        return factor > 0.5f ? to : from;  // Text and transforms have kinds that know better.
}

template <class TValue>
void TypedTweener<TValue>::Sample(float factor) {
    // Most tweeners blend their stored ends straight into the target.
    if (!EnableFromGetter && !EnableToGetter && !EnableValueSetter && !EnableAxis) [[likely]] {
        const TValue result = Blend(FromValue, ToValue, factor);
        SetValue(result);
        if (OnUpdate) OnUpdate(result);
        return;
    }

    // Read in a statement of its own, so that the start comes before the end; the language does
    // not fix the order of arguments within one call.
    const TValue from = SampledFrom();
    TValue result = Blend(from, SampledTo(), factor);
    // Single numbers, text and transforms have no parts to hold back, so for them this block is
    // compiled out.
    if constexpr (PartsOf<TValue>::Count > 0) {
        if (EnableAxis) {
            // Parts that may not move take what the target has now, so other changes to them
            // survive. With only the first part moving, a blend of (5, 5, 5) over a current (3, 7,
            // 1) gives (5, 7, 1).
            const TValue current = SampledCurrent();
            int axis = static_cast<int>(AxisConstraint::X);
            PartsOf<TValue>::ForEach([&](auto part) {
                if (!Moves(static_cast<AxisConstraint>(axis))) result.*part = current.*part;
                // Each part has the next bit, so the flags of AxisConstraint must follow the order
                // in which PartsOf lists the parts.
                axis *= 2;
            });
        }
    }

    // A custom setter replaces the write to the target; OnUpdate is told the result either way.
    if (EnableValueSetter)
        ValueSetter(result);
    else
        SetValue(result);
    if (OnUpdate) OnUpdate(result);
}

template <class TValue>
void TypedTweener<TValue>::RecordObject() {
    RecordValue = Value();
}

template <class TValue>
void TypedTweener<TValue>::RestoreObject() {
    // Needs an earlier RecordObject, as it writes back whatever RecordValue holds.
    SetValue(RecordValue);
}

template <class TValue>
void TypedTweener<TValue>::ReverseFromTo() {
    // Swaps the ends whole, with mode, random range and getter. The stored FromValue and ToValue
    // stay, so a prepared tweener must be prepared again to run reversed.
    TweenValue<TValue>::Switch(From, To);
}

template <class TValue>
void TypedTweener<TValue>::Reset() {
    // This also calls ResetCallback, which clears OnUpdate.
    Tweener::Reset();
    ResetGetterSetter();
    DisableIndependentAxis();
    const auto [from, to] = DefaultEnds<TValue>();
    From.Reset(from);
    To.Reset(to);
}

template <class TValue>
void TypedTweener<TValue>::ResetCallback() {
    OnUpdate.Clear();
}

template <class TValue>
void TypedTweener<TValue>::ResetGetterSetter() {
    ValueGetter = nullptr;
    ValueSetter = nullptr;
    // The flags must fall together with the delegates, or Sample would still call a setter that
    // has just been cleared.
    EnableFromGetter = EnableToGetter = EnableValueGetter = EnableValueSetter = false;
}

template <class TValue>
void TypedTweener<TValue>::Describe(TypeBuilder<TypedTweener>& type) {
    type.template Base<Tweener>()
        .Field("Axis", &TypedTweener::Axis)
        .Field("EnableAxis", &TypedTweener::EnableAxis)
        .Field("From", &TypedTweener::From)
        .Field("To", &TypedTweener::To);
}

#define TAVO_INSTANTIATE(TValue, EndValue, Kind) template class TypedTweener<TValue>;
TAVO_TWEEN_VALUE_TYPES(TAVO_INSTANTIATE)

}  // namespace Tavo::Velora
