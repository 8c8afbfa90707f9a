#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Numeric.h"
#include "engine/base/maths/Color.h"
#include "engine/base/maths/Quaternion.h"
#include "engine/base/maths/Vector4.h"
#include "engine/base/value/Convertible.h"
#include "framework/security/scrambled/Scrambling.h"

namespace Tavo::Security {

/// Marks the scrambled types.
struct IAntiCheatValue {};

/// A T that never lies in memory as itself, so that a memory scanner cannot find it or set it. It converts to and from
/// T, and compares, prints and serializes as its plain value.
///
/// Assign one before reading it. A fresh one holds zero bits, which read as nonsense or throw; only a cBool reads
/// false.
template <class T>
class Scrambled : public IAntiCheatValue,
                  public std::conditional_t<FloatComponents<T>, std::type_identity<T>, Convertible<Scrambled<T>, T>> {
    static constexpr bool IsText = std::same_as<T, std::string>;
    static constexpr bool Counts = std::is_signed_v<T> || std::same_as<T, Decimal>;

public:
    using Word = typename Scrambling<T>::Word;

    Scrambled() = default;
    Scrambled(const T& plain) : _value(Encode(plain)) {}
    Scrambled(std::integral auto plain) requires std::same_as<T, Decimal> : Scrambled(Decimal(plain)) {}
    Scrambled(const char* plain) requires IsText
        : Scrambled(plain ? T(plain) : throw ArgumentError("The text is null.")) {}
    operator T() const { return Value(); }

    T Value() const { return Decode(_value); }
    void SetValue(const T& plain) { _value = Encode(plain); }

    /// A word has meaning only in the run that made it.
    static Word Encode(const T& plain) { return Scrambling<T>::Encode(plain); }
    static T Decode(const Word& word) { return Scrambling<T>::Decode(word); }
    static Scrambled TryParseAntiCheat(T plain) { return plain; }
    static T TryParseSource(Scrambled scrambled) { return scrambled.Value(); }

    /// Integers wrap at the ends of their range.
    Scrambled& operator++() requires Counts { return Step(1); }
    Scrambled& operator--() requires Counts { return Step(-1); }
    Scrambled operator++(int) requires Counts { return std::exchange(*this, Scrambled(*this).Step(1)); }
    Scrambled operator--(int) requires Counts { return std::exchange(*this, Scrambled(*this).Step(-1)); }

    /// Fractions and components are equal when they are less than 1e-6 apart, and doubles 1e-8.
    template <class U>
    requires std::same_as<U, Scrambled> || PromotesTo<U, T>
    bool operator==(const U& other) const {
        if constexpr (std::same_as<U, Scrambled>)
            return IsNear(other);
        else
            return IsNear(static_cast<T>(other));
    }

    /// As `==`, but a plain number or colour must match exactly, and a Value must hold this very type.
    template <class U>
    bool Equals(const U& other) const {
        if constexpr (std::same_as<U, Engine::Value>)
            return other.template Is<Scrambled>() && IsNear(other.template As<Scrambled>());
        else if constexpr (std::same_as<U, Scrambled> || (FloatComponents<T> && !std::same_as<T, Color>))
            return IsNear(other);
        else
            return Engine::Value(Value()) == static_cast<T>(other);
    }

    /// Negative, zero or positive. Text is ordered by its units, and by the current culture when it comes in a Value.
    /// A Value must be null, which comes first, or hold a T: anything else throws ArgumentError.
    template <class U>
    requires(!FloatComponents<T>) int CompareTo(const U& other) const {
        if constexpr (std::same_as<U, Engine::Value>)
            return CompareToBoxed(other);
        else
            return CompareToPlain(other);
    }

    std::size_t Hash() const;

    /// Integers in the current culture, and fractions in the invariant one.
    std::string ToString() const;
    std::string ToString(std::string_view format, const Culture& culture = Culture::Current()) const;

    DateTime ToDateTime(const Culture& culture = Culture::Current()) const requires(!FloatComponents<T>) {
        return ChangeType<DateTime>(Value(), culture);
    }
    Scrambled Clone() const { return *this; }
    /// The text's 16-bit units.
    std::u16string Characters() const requires IsText;

    static void Describe(TypeBuilder<Scrambled>& type);

private:
    Scrambled& Step(int amount) requires Counts {
        if constexpr (std::integral<T>)
            return *this = WrappingAdd(Value(), static_cast<T>(amount));
        else
            return *this = Value() + static_cast<T>(amount);
    }
    bool IsNear(const Scrambled& other) const;
    int CompareToPlain(const T& other) const requires(!FloatComponents<T>);
    int CompareToBoxed(const Engine::Value& other) const requires(!FloatComponents<T>);

    Word _value{};
};

/// Calls `ROW(name, plain type)` for each scrambled type.
#define TAVO_SCRAMBLED_TYPES(ROW) \
    ROW(cBool, bool)              \
    ROW(cByte, std::uint8_t)      \
    ROW(cChar, char16_t)          \
    ROW(cDecimal, Decimal)        \
    ROW(cDouble, double)          \
    ROW(cFloat, float)            \
    ROW(cInt, int)                \
    ROW(cLong, std::int64_t)      \
    ROW(cShort, std::int16_t)     \
    ROW(cString, std::string)     \
    ROW(cColor, Color)            \
    ROW(cQuaternion, Quaternion)  \
    ROW(cVector2, Vector2)        \
    ROW(cVector3, Vector3)        \
    ROW(cVector4, Vector4)

#define TAVO_DECLARE_SCRAMBLED(name, TPlain) \
    using name = Scrambled<TPlain>;          \
    extern template class Scrambled<TPlain>;
TAVO_SCRAMBLED_TYPES(TAVO_DECLARE_SCRAMBLED)
#undef TAVO_DECLARE_SCRAMBLED

}  // namespace Tavo::Security
