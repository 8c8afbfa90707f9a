/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic. A time
 * outside the keys is first folded back by the wrap mode of that side. The search needs keys
 * sorted by time, which AddKey maintains and the constructor gets by calling it. Keys is public,
 * so code that edits it directly must keep the order.
 */
#include "engine/base/maths/AnimationCurve.h"

#include <span>

#include <fmt/format.h>

#include "engine/base/Hash.h"
#include "engine/base/maths/Mathf.h"

namespace Tavo::inline Engine {

namespace {

float Wrap(float time, float start, float end, WrapMode mode) {
    if (mode == WrapMode::Loop) return start + Mathf::Repeat(time - start, end - start);
    if (mode == WrapMode::PingPong) return start + Mathf::PingPong(time - start, end - start);
    return time;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    // Must come before the polynomial, where an infinite tangent would give infinities or NaN.
    if (std::isinf(a.OutTangent) || std::isinf(b.InTangent)) return a.Value;
    const float span = b.Time - a.Time;
    const float t = (time - a.Time) / span;
    const float rise = b.Value - a.Value;
    // Slopes are per unit of time, but t runs from 0 to 1 over the segment, so they are scaled by
    // its span.
    const float out = a.OutTangent * span;
    const float in = b.InTangent * span;
    // With flat tangents and a rise from 0 to 1, t = 0.25 gives 0.25 * 0.25 * (3 - 0.5) = 0.15625,
    // a slow start.
    return a.Value + t * (out + t * (3 * rise - 2 * out - in + t * (out + in - 2 * rise)));
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero; AddKey then refuses the second key and the start value
    // remains. Otherwise both scaled tangents equal the rise, the higher terms cancel and the
    // segment is straight.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

float AnimationCurve::Evaluate(float time) const {
    // Over the plain array: a curve is evaluated for many objects in every frame.
    const std::span<const Keyframe> keys = Keys.Span();
    if (keys.empty()) return 0;
    const Keyframe& first = keys.front();
    const Keyframe& last = keys.back();
    // Covers a single key, and keeps a range of zero length away from Wrap.
    if (first.Time == last.Time) return first.Value;
    if (time < first.Time || time > last.Time)
        time = Wrap(time, first.Time, last.Time, time < first.Time ? PreWrapMode : PostWrapMode);
    // Finds the first key later than the time, so a time exactly on a key starts the segment at
    // that key. Times still outside after wrapping fall to the end values below.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::Time);
    if (next == keys.begin()) return first.Value;
    return next == keys.end() ? last.Value : Hermite(*(next - 1), *next, time);
}

int AnimationCurve::Length() const { return Keys.Count(); }

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto index = static_cast<int>(std::ranges::lower_bound(Keys, key.Time, {}, &Keyframe::Time) - Keys.begin());
    // The search stops at the first key that is not earlier, so a key at the same time can only be
    // here.
    if (index < Length() && Keys[index].Time == key.Time) return -1;
    Keys.Insert(index, key);
    return index;
}

std::size_t AnimationCurve::Hash() const {
    std::size_t hash = HashOf(PreWrapMode, PostWrapMode);
    for (const Keyframe& key : Keys) hash = HashOf(hash, key);
    return hash;
}

std::string AnimationCurve::ToString() const { return fmt::format("AnimationCurve ({} keys)", Length()); }

}  // namespace Tavo::inline Engine
