#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/base/numbers/Decimal.h"
#include "engine/base/time/DateTime.h"
#include "engine/base/value/Convert.h"

namespace Tavo::inline Engine {

/// The types that ChangeType converts among.
enum class TypeCode {
    Object,
    Boolean,
    Char,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
    DateTime,
    String
};

/// `Object` for any other type.
TypeCode TypeCodeOf(const Type& type);

/// Whether a U goes into a T without loss, as an int does into a float and a float does not into an int.
template <class U, class T>
concept PromotesTo = std::same_as<std::common_type_t<T, U>, T>;

/// Gives a wrapper of one plain value the conversions of that value, by ChangeType in the current culture.
/// TSelf converts implicitly to its plain type T.
template <class TSelf, class T>
class Convertible {
public:
    TypeCode GetTypeCode() const { return TypeCodeOf(TypeOf<T>()); }

    bool ToBoolean() const { return To<bool>(); }
    char16_t ToChar() const { return To<char16_t>(); }
    std::int8_t ToSByte() const { return To<std::int8_t>(); }
    std::uint8_t ToByte() const { return To<std::uint8_t>(); }
    std::int16_t ToInt16() const { return To<std::int16_t>(); }
    std::uint16_t ToUInt16() const { return To<std::uint16_t>(); }
    int ToInt32() const { return To<int>(); }
    std::uint32_t ToUInt32() const { return To<std::uint32_t>(); }
    std::int64_t ToInt64() const { return To<std::int64_t>(); }
    std::uint64_t ToUInt64() const { return To<std::uint64_t>(); }
    float ToSingle() const { return To<float>(); }
    double ToDouble() const { return To<double>(); }
    Decimal ToDecimal() const { return To<Decimal>(); }
    /// Throws InvalidCastError, unless the wrapper hides it.
    DateTime ToDateTime() const { throw InvalidCastError("The value cannot be converted to a date."); }

    /// A wrapper that hides this changes all the conversions above.
    Value ToType(const Type& type) const {
        return ChangeType(static_cast<T>(static_cast<const TSelf&>(*this)), type, Culture::Current());
    }

private:
    template <class TTarget>
    TTarget To() const {
        return static_cast<const TSelf&>(*this).ToType(TypeOf<TTarget>()).template As<TTarget>();
    }
};

}  // namespace Tavo::inline Engine
