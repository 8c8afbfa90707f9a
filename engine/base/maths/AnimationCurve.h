#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Keyframe.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {

template <class T>
class TypeBuilder;

/// What a curve or a clip does beyond its ends. On a curve, all but `Loop` and `PingPong` hold the end value.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
TAVO_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever)

/// Cubic Hermite segments through keys.
struct AnimationCurve {
    List<Keyframe> Keys;  ///< In order of time.
    WrapMode PreWrapMode = WrapMode::ClampForever;
    WrapMode PostWrapMode = WrapMode::ClampForever;

    AnimationCurve() = default;
    /// The keys may come in any order.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Constant(float startTime, float endTime, float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 if there are no keys.
    float Evaluate(float time) const;
    int Length() const;

    /// Gives the key's index, or -1 if a key already stands at that time.
    int AddKey(const Keyframe& key);

    bool operator==(const AnimationCurve&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
    static void Describe(TypeBuilder<AnimationCurve>& type);
};

}  // namespace Tavo::inline Engine
