/*
 * Tweens bare numbers and hands each sample to a callback. Integer types without a tweener of
 * their own run on the int or the 64-bit one, and each sample is converted just before the
 * callback. The callback's parameter type picks the overload, so the ends alone do not decide it.
 */
#pragma once

#include "framework/tween/catalogue/plain/ValueFactory.h"

namespace Tavo::Velora {

struct TweenFloat : OptionalAngle<PlainTweener<float>> {};
struct TweenDouble : PlainTweener<double> {};
struct TweenInteger : PlainTweener<int> {};
struct TweenLong : PlainTweener<std::int64_t> {};
struct TweenBoolean : PlainTweener<bool> {};

// A sample outside the range is held at the nearer end: -5 gives 0, and 4294967300 gives
// 4294967295.
inline std::uint32_t LimitToUInt32(std::int64_t number) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(number, 0, std::numeric_limits<std::uint32_t>::max()));
}

TAVO_ANGLE_VALUE_FACTORY(TweenFloat)
TAVO_VALUE_FACTORY(TweenDouble)
TAVO_VALUE_FACTORY(TweenInteger)
TAVO_VALUE_FACTORY(TweenLong)
TAVO_VALUE_FACTORY(TweenBoolean)
TAVO_CONVERTED_VALUE_FACTORY(std::uint8_t, TweenInteger, static_cast<std::uint8_t>)
TAVO_CONVERTED_VALUE_FACTORY(std::int16_t, TweenInteger, static_cast<std::int16_t>)
TAVO_CONVERTED_VALUE_FACTORY(std::uint16_t, TweenInteger, static_cast<std::uint16_t>)
TAVO_CONVERTED_VALUE_FACTORY(std::uint32_t, TweenLong, LimitToUInt32)
TAVO_CONVERTED_VALUE_FACTORY(std::uint64_t, TweenLong, static_cast<std::uint64_t>)

template <class T = TweenFloat>
Ref<T> Value01(float duration, const ValueCallback<float>& onValue) {
    // The ends are floats here, so LaunchValue sets them as plain values and asks no getter.
    return LaunchValue<T>(0.0f, 1.0f, duration, onValue);
}

template <class T = TweenFloat>
Ref<T> Value10(float duration, const ValueCallback<float>& onValue) {
    return LaunchValue<T>(1.0f, 0.0f, duration, onValue);
}

}  // namespace Tavo::Velora
