#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/maths/numbers/DigitsArray.h"

namespace Tavo::inline Engine {
class Value;
}

namespace Tavo::Maths {

/// A signed integer of any size, in two's complement over 32-bit words. A value: every operation makes a new one.
///
/// Division truncates toward zero and the remainder takes the dividend's sign; dividing by zero throws OverflowError.
/// `>>` rounds toward minus infinity.
class BigInteger {
public:
    BigInteger();
    /// Any whole number but a bool.
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value) : _digits(LongWords) {
        if constexpr (std::is_signed_v<T>)
            FromInt64(value);
        else
            FromUInt64(value);
    }
    /// A big-endian unsigned magnitude; the result is never negative. Throws OutOfRangeError for a range outside the
    /// array.
    explicit BigInteger(std::span<const std::uint8_t> bytes) : BigInteger(bytes, 0, static_cast<int>(bytes.size())) {}
    BigInteger(std::span<const std::uint8_t> bytes, int length) : BigInteger(bytes, 0, length) {}
    BigInteger(std::span<const std::uint8_t> bytes, int offset, int length);
    /// Digits in `radix`, upper or lower case, blanks about them and an optional leading "-". Throws OutOfRangeError
    /// for a character that is no digit of the radix.
    explicit BigInteger(std::string_view digits, int radix = 10);
    explicit BigInteger(const char* digits, int radix = 10) : BigInteger(std::string_view(digits), radix) {}
    /// Takes the store as it is and counts its words again.
    explicit BigInteger(DigitsArray digits);

    bool IsNegative() const { return _digits.IsNegative(); }
    bool IsZero() const { return _digits.IsZero(); }
    const DigitsArray& Digits() const { return _digits; }

    friend BigInteger operator+(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator-(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator*(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator/(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator%(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator&(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator|(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator^(const BigInteger& leftSide, const BigInteger& rightSide);
    friend BigInteger operator<<(const BigInteger& leftSide, int shiftCount);
    friend BigInteger operator>>(const BigInteger& leftSide, int shiftCount);
    BigInteger operator-() const { return Negate(); }
    BigInteger operator~() const { return OnesComplement(); }
    BigInteger& operator++() { return *this = *this + 1; }
    BigInteger& operator--() { return *this = *this - 1; }
    BigInteger operator++(int);
    BigInteger operator--(int);
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide) { return leftSide + rightSide; }
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide) { return leftSide - rightSide; }
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide) { return leftSide * rightSide; }
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide) { return leftSide / rightSide; }
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide) { return leftSide % rightSide; }
    /// Divides the magnitudes. A zero dividend gives 0 and 0; a zero divisor throws OverflowError.
    static void Divide(const BigInteger& dividend, const BigInteger& divisor, BigInteger& quotient,
                       BigInteger& remainder);
    static BigInteger Increment(const BigInteger& value) { return value + 1; }
    static BigInteger Decrement(const BigInteger& value) { return value - 1; }
    static BigInteger Abs(const BigInteger& value) { return value.IsNegative() ? value.Negate() : value; }
    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide) {
        return leftSide & rightSide;
    }
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
        return leftSide | rightSide;
    }
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide) { return leftSide ^ rightSide; }
    static BigInteger LeftShift(const BigInteger& value, int shiftCount) { return value << shiftCount; }
    static BigInteger RightShift(const BigInteger& value, int shiftCount) { return value >> shiftCount; }
    BigInteger Negate() const;
    /// -x - 1.
    BigInteger OnesComplement() const;

    /// 1, 0 or -1.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    friend bool operator==(const BigInteger& leftSide, const BigInteger& rightSide) {
        return Compare(leftSide, rightSide) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& leftSide, const BigInteger& rightSide) {
        return Compare(leftSide, rightSide) <=> 0;
    }
    /// False for null; throws InvalidCastError for anything but a BigInteger.
    bool Equals(const Value& other) const;
    std::size_t Hash() const;

    /// The magnitude's digits in lower case; only radix 10 shows a sign. Throws OutOfRangeError outside 2 to 36.
    std::string ToString(int radix = 10) const;
    /// The used words in upper case: the top one without leading zeros, then eight digits to each word. A negative
    /// value shows its two's complement.
    std::string ToHexString() const;

    /// Throw OverflowError when the value does not fit.
    static std::int16_t ToInt16(const BigInteger& value);
    static std::uint16_t ToUInt16(const BigInteger& value);
    static std::int32_t ToInt32(const BigInteger& value);
    static std::uint32_t ToUInt32(const BigInteger& value);
    static std::int64_t ToInt64(const BigInteger& value);
    static std::uint64_t ToUInt64(const BigInteger& value);

private:
    static constexpr int LongWords = 3;  ///< Room for 64 bits and a sign word.

    void FromInt64(std::int64_t value);
    void FromUInt64(std::uint64_t value);
    void Construct(std::string_view digits, int radix);
    void ConstructFrom(std::span<const std::uint8_t> bytes, int offset, int length);

    DigitsArray _digits;
};

}  // namespace Tavo::Maths
