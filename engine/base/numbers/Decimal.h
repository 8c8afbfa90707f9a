#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tavo::inline Engine {

struct Digits;

/// An exact decimal fraction: a sign, a 96-bit mantissa and a scale of 0 to 28 places. Results that need more digits
/// are rounded, halves to even; results too large raise OverflowError. The scale is kept, so 1.50 prints as "1.50",
/// though it equals and hashes as 1.5.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;

    template <std::integral I>
    requires(!std::same_as<I, bool>) constexpr Decimal(I value)
        : _low(static_cast<std::uint64_t>(value)) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_signed_v<I>) {
            _negative = value < 0;
            if (_negative) _low = 0 - _low;
        }
    }

    /// Takes 7 significant digits of a float and 15 of a double. Not-a-number and the infinities overflow.
    explicit Decimal(float value);
    explicit Decimal(double value);

    static Decimal MaxValue();
    static Decimal MinValue();

    /// The mantissa's low, middle and high words, then the flags: the scale in bits 16 to 23, the sign in bit 31.
    std::array<std::int32_t, 4> Bits() const;
    /// Raises ArgumentError for flags that no decimal has.
    static Decimal FromBits(const std::array<std::int32_t, 4>& bits);

    Digits ToDigits() const;
    /// Empty if the number is too large.
    static std::optional<Decimal> FromDigits(const Digits& digits);

    /// Invariant, without an exponent. Raises FormatError or OverflowError. `ParseNumber` takes other styles.
    static Decimal Parse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text);
    std::string ToString() const;

    explicit operator double() const;
    explicit operator float() const { return static_cast<float>(static_cast<double>(*this)); }

    /// Truncates toward zero; raises OverflowError if the result does not fit.
    template <std::integral I>
    requires(!std::same_as<I, bool>) explicit operator I() const {
        return static_cast<I>(TruncateWithin(std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
    }

    int Scale() const { return _scale; }
    /// -1, 0 or 1.
    int Sign() const;
    Decimal Abs() const;
    /// Halves go to the even neighbour. Throws OutOfRangeError for places outside 0 to 28.
    Decimal Round(int places = 0) const;
    Decimal Floor() const;
    Decimal Truncate() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Dividing by zero raises OverflowError.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    /// Has the sign of the dividend.
    friend Decimal operator%(const Decimal& a, const Decimal& b);

    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
    Decimal& operator%=(const Decimal& other) { return *this = *this % other; }

    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }
    std::size_t Hash() const;

    friend std::ostream& operator<<(std::ostream& stream, const Decimal& value);

private:
    struct Unpacked;

    /// The whole part's bits in two's complement.
    std::uint64_t TruncateWithin(const Decimal& min, const Decimal& max) const;

    std::uint64_t _low = 0;
    std::uint32_t _high = 0;
    std::uint8_t _scale = 0;
    bool _negative = false;
};

}  // namespace Tavo::inline Engine
