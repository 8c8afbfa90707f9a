#pragma once

#include <cstdint>
#include <string>

#include "engine/base/maths/Quaternion.h"
#include "engine/base/object/Delegate.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {
class Transform;
struct Bounds;
struct BoundsInt;
struct Color;
struct Rect;
struct RectInt;
struct RectOffset;
struct Vector2Int;
struct Vector3Int;
struct Vector4;
}  // namespace Tavo::inline Engine

namespace Tavo::Velora {

/// Where an end value comes from. The first three are read once, when the tweener is prepared.
enum class TweenValueMode {
    Value,
    Current,  ///< What the target has.
    Random,
    RandomEachLoop,
    Func,  ///< From a getter, at every sample.
};
TAVO_ENUM(TweenValueMode, Value, Current, Random, RandomEachLoop, Func)

/// The value whose every number is 0, which for a rotation is not the identity.
template <class TValue>
TValue ZeroValue() {
    if constexpr (std::is_same_v<TValue, Quaternion>)
        return {0, 0, 0, 0};
    else
        return TValue();
}

/// A part of a tweener that has defaults of its own.
class ITweenerSubData {
public:
    virtual ~ITweenerSubData() = default;
    virtual void Reset() = 0;
};

/// One end of a tween. It exists for the types of TAVO_TWEEN_VALUE_TYPES.
template <class TValue>
class TweenValue final : public ITweenerSubData {
public:
    TweenValueMode Mode = TweenValueMode::Value;
    TValue Value = ZeroValue<TValue>();
    TValue RandomFrom = ZeroValue<TValue>();
    TValue RandomTo = ZeroValue<TValue>();
    Delegate<TValue()> ValueGetter;

    /// False for text and transforms, whose draws are empty.
    static bool SupportRandom();
    static TValue Random(const TValue& from, const TValue& to);
    TValue GetRandomValue() const { return Random(RandomFrom, RandomTo); }
    /// A random mode draws anew at each call. `Current` answers `Value`, as only the tweener knows the target.
    TValue GetValue() const;
    operator TValue() const { return Value; }

    bool GetValueOnPreSample() const {
        return Mode == TweenValueMode::Value || Mode == TweenValueMode::Current || Mode == TweenValueMode::Random;
    }
    bool GetValueOnLoopStart() const { return Mode == TweenValueMode::RandomEachLoop; }

    TweenValue& SetMode(TweenValueMode mode);
    /// Also goes back to the mode `Value`.
    TweenValue& SetValue(const TValue& value);
    TweenValue& SetRandom(TweenValueMode mode, const TValue& from, const TValue& to);
    TweenValue& SetGetter(Delegate<TValue()> getter);

    void Reset() override;
    /// The random range then runs from zero to the value.
    void Reset(const TValue& defaultValue);
    static void Switch(TweenValue& a, TweenValue& b) { std::swap(a, b); }

    static void Describe(TypeBuilder<TweenValue>& type);
};

/// Applies `row` to each type that can be tweened, with the names of its end value and of its kind.
// clang-format off
#define TAVO_TWEEN_VALUE_TYPES(row)                                  \
    row(bool, BooleanValue, TweenValueBoolean)                       \
    row(int, IntegerValue, TweenValueInteger)                        \
    row(std::int64_t, LongValue, TweenValueLong)                     \
    row(float, FloatValue, TweenValueFloat)                          \
    row(double, DoubleValue, TweenValueDouble)                       \
    row(std::string, StringValue, TweenValueString)                  \
    row(Engine::Vector2, Vector2Value, TweenValueVector2)            \
    row(Engine::Vector2Int, Vector2IntValue, TweenValueVector2Int)   \
    row(Engine::Vector3, Vector3Value, TweenValueVector3)            \
    row(Engine::Vector3Int, Vector3IntValue, TweenValueVector3Int)   \
    row(Engine::Vector4, Vector4Value, TweenValueVector4)            \
    row(Engine::Quaternion, QuaternionValue, TweenValueQuaternion)   \
    row(Engine::Color, ColorValue, TweenValueColor)                  \
    row(Engine::Rect, RectValue, TweenValueRect)                     \
    row(Engine::RectInt, RectIntValue, TweenValueRectInt)            \
    row(Engine::RectOffset, RectOffsetValue, TweenValueRectOffset)   \
    row(Engine::Bounds, BoundsValue, TweenValueBounds)               \
    row(Engine::BoundsInt, BoundsIntValue, TweenValueBoundsInt)      \
    row(Ref<Engine::Transform>, TransformValue, TweenValueTransform)
// clang-format on

#define TAVO_NAME_END_VALUE(TValue, EndValue, Kind) using EndValue = TweenValue<TValue>;
TAVO_TWEEN_VALUE_TYPES(TAVO_NAME_END_VALUE)
#undef TAVO_NAME_END_VALUE

/// Lets assets write an end value as the value alone, or as `Current`.
void AddEndValueForms();

}  // namespace Tavo::Velora
