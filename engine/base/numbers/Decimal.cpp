#include "engine/base/numbers/Decimal.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Hash.h"
#include "engine/base/numbers/Digits.h"
#include "engine/base/text/NumberText.h"

namespace Tavo::inline Engine {
namespace {

using UInt128 = __uint128_t;

constexpr UInt128 MaxMantissa = (UInt128{1} << 96) - 1;
constexpr int MaxDigitCount = 29;
constexpr std::uint32_t SignFlag = 0x8000'0000;
constexpr std::uint32_t ScaleFlags = 0x00FF'0000;

constexpr auto PowersOfTen = [] {
    std::array<UInt128, Decimal::MaxScale + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

/// A 192-bit magnitude, which holds any product of two mantissas, and any mantissa at any scale.
struct Wide {
    UInt128 High = 0;
    std::uint64_t Low = 0;

    static Wide Of(UInt128 value) { return {value >> 64, static_cast<std::uint64_t>(value)}; }

    static Wide Product(UInt128 a, UInt128 b) {
        const UInt128 aLow = static_cast<std::uint64_t>(a);
        const UInt128 bLow = static_cast<std::uint64_t>(b);
        Wide product = Of(aLow * bLow);
        product.High += (a >> 64) * bLow + aLow * (b >> 64) + ((a >> 64) * (b >> 64) << 64);
        return product;
    }

    auto operator<=>(const Wide&) const = default;
    Wide operator+(const Wide& other) const { return {High + other.High + (Low + other.Low < Low), Low + other.Low}; }
    Wide operator-(const Wide& other) const { return {High - other.High - (Low < other.Low), Low - other.Low}; }

    int TakeLastDigit() {
        const UInt128 rest = High % 10 << 64 | Low;
        High /= 10;
        Low = static_cast<std::uint64_t>(rest / 10);
        return static_cast<int>(rest % 10);
    }
};

/// Whether `quotient` must be raised by one, given what its division left.
bool RoundsUp(UInt128 quotient, UInt128 remainder, UInt128 divisor) {
    return 2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 == 1);
}

Decimal OrOverflow(const std::optional<Decimal>& result) {
    if (!result) throw OverflowError("The value is too large or too small for a decimal.");
    return *result;
}

void CheckDivisor(const Decimal& divisor) {
    if (divisor.Sign() == 0) throw OverflowError("Attempted to divide by zero.");
}

Decimal FromFloating(double value, int digitCount) {
    return OrOverflow(std::isfinite(value) ? Decimal::FromDigits(Digits::Of(value, digitCount)) : std::nullopt);
}

}  // namespace

struct Decimal::Unpacked {
    UInt128 Mantissa;
    int Scale;
    bool Negative;

    static Unpacked Of(const Decimal& value) {
        return {UInt128{value._high} << 64 | value._low, value._scale, value._negative};
    }

    Decimal Pack() const {
        Decimal value;
        value._low = static_cast<std::uint64_t>(Mantissa);
        value._high = static_cast<std::uint32_t>(Mantissa >> 64);
        value._scale = static_cast<std::uint8_t>(Scale);
        value._negative = Negative;
        return value;
    }

    Wide AtScale(int scale) const { return Wide::Product(Mantissa, PowersOfTen[scale - Scale]); }

    void DropTrailingZeros() {
        for (; Scale > 0 && Mantissa % 10 == 0; --Scale) Mantissa /= 10;
    }

    /// Rounds off as few places as it takes to fit. `inexact` says that a non-zero tail has been cut off already.
    static std::optional<Decimal> Fit(Wide magnitude, int scale, bool negative, bool inexact = false) {
        const Wide largest = Wide::Of(MaxMantissa);
        int dropped = 0;
        while (true) {
            if (scale <= MaxScale && magnitude <= largest) {
                const bool up = dropped > 5 || (dropped == 5 && (inexact || magnitude.Low % 2 == 1));
                const UInt128 mantissa = (magnitude.High << 64 | magnitude.Low) + up;
                if (mantissa <= MaxMantissa) return Unpacked{mantissa, scale, negative}.Pack();
            }
            if (scale-- == 0) return std::nullopt;
            inexact = inexact || dropped != 0;
            dropped = magnitude.TakeLastDigit();
        }
    }
};

Decimal::Decimal(float value) : Decimal(FromFloating(value, FloatDigitCount)) {}

Decimal::Decimal(double value) : Decimal(FromFloating(value, DoubleDigitCount)) {}

Decimal Decimal::MaxValue() { return Unpacked{MaxMantissa, 0, false}.Pack(); }

Decimal Decimal::MinValue() { return -MaxValue(); }

std::array<std::int32_t, 4> Decimal::Bits() const {
    return {static_cast<std::int32_t>(_low), static_cast<std::int32_t>(_low >> 32), static_cast<std::int32_t>(_high),
            static_cast<std::int32_t>(std::uint32_t{_scale} << 16 | (_negative ? SignFlag : 0))};
}

Decimal Decimal::FromBits(const std::array<std::int32_t, 4>& bits) {
    const auto word = [&](int index) { return UInt128{static_cast<std::uint32_t>(bits[index])}; };
    const auto scale = static_cast<int>((word(3) & ScaleFlags) >> 16);
    if ((word(3) & ~(SignFlag | ScaleFlags)) != 0 || scale > MaxScale)
        throw ArgumentError("The bits are not those of a decimal.");
    return Unpacked{word(2) << 64 | word(1) << 32 | word(0), scale, bits[3] < 0}.Pack();
}

Digits Decimal::ToDigits() const {
    Digits digits{Sign() < 0, Sign() == 0 ? std::string() : fmt::to_string(Unpacked::Of(*this).Mantissa)};
    digits.Point = digits.Count() - _scale;
    return digits;
}

std::optional<Decimal> Decimal::FromDigits(const Digits& digits) {
    if (digits.IsZero()) return Unpacked{0, std::clamp(-digits.Point, 0, MaxScale), false}.Pack();
    if (digits.Point > MaxDigitCount) return std::nullopt;
    if (digits.Point < -MaxScale) return Decimal();

    // One digit more than can fit is enough to round by, together with whether any that follow are not zero.
    const int count = std::clamp(digits.Count(), digits.Point, MaxDigitCount + 1);
    UInt128 mantissa = 0;
    for (int i = 0; i < count; ++i) mantissa = mantissa * 10 + static_cast<unsigned>(digits.At(i) - '0');
    const bool inexact = digits.Text.find_first_not_of('0', count) != std::string::npos;
    return Unpacked::Fit(Wide::Of(mantissa), count - digits.Point, digits.Negative, inexact);
}

Decimal Decimal::Parse(std::string_view text) { return ParseNumber<Decimal>(text); }

std::optional<Decimal> Decimal::TryParse(std::string_view text) { return TryParseNumber<Decimal>(text); }

std::string Decimal::ToString() const { return FormatNumber(*this); }

Decimal::operator double() const {
    const auto magnitude = static_cast<double>(static_cast<long double>(Unpacked::Of(*this).Mantissa) /
                                               static_cast<long double>(PowersOfTen[_scale]));
    return Sign() < 0 ? -magnitude : magnitude;
}

std::uint64_t Decimal::TruncateWithin(const Decimal& min, const Decimal& max) const {
    const Decimal whole = Truncate();
    if (whole < min || whole > max) throw OverflowError();
    return _negative ? 0 - whole._low : whole._low;
}

int Decimal::Sign() const {
    if (_low == 0 && _high == 0) return 0;
    return _negative ? -1 : 1;
}

Decimal Decimal::Abs() const { return _negative ? -*this : *this; }

Decimal Decimal::Round(int places) const {
    if (places < 0 || places > MaxScale) throw OutOfRangeError("A decimal rounds to between 0 and 28 places.");
    if (places >= _scale) return *this;
    const UInt128 mantissa = Unpacked::Of(*this).Mantissa;
    const UInt128 divisor = PowersOfTen[_scale - places];
    const UInt128 quotient = mantissa / divisor;
    const UInt128 remainder = mantissa % divisor;
    return Unpacked{quotient + RoundsUp(quotient, remainder, divisor), places, _negative}.Pack();
}

Decimal Decimal::Truncate() const {
    return Unpacked{Unpacked::Of(*this).Mantissa / PowersOfTen[_scale], 0, _negative}.Pack();
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated._negative = !_negative;
    return negated;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    using Unpacked = Decimal::Unpacked;
    const int scale = std::max(a._scale, b._scale);
    const Wide x = Unpacked::Of(a).AtScale(scale);
    const Wide y = Unpacked::Of(b).AtScale(scale);
    if (a._negative == b._negative) return OrOverflow(Unpacked::Fit(x + y, scale, a._negative));
    if (x < y) return OrOverflow(Unpacked::Fit(y - x, scale, b._negative));
    return OrOverflow(Unpacked::Fit(x - y, scale, a._negative && x != y));
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    using Unpacked = Decimal::Unpacked;
    const Wide product = Wide::Product(Unpacked::Of(a).Mantissa, Unpacked::Of(b).Mantissa);
    return OrOverflow(Unpacked::Fit(product, a._scale + b._scale, a._negative != b._negative));
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    using Unpacked = Decimal::Unpacked;
    CheckDivisor(b);
    const UInt128 divisor = Unpacked::Of(b).Mantissa;
    UInt128 quotient = Unpacked::Of(a).Mantissa / divisor;
    UInt128 remainder = Unpacked::Of(a).Mantissa % divisor;
    int scale = a._scale - b._scale;

    // Long division, until it comes out even or has a digit more than fits.
    for (; quotient <= MaxMantissa && (scale < 0 || (remainder != 0 && scale <= Decimal::MaxScale)); ++scale) {
        quotient = quotient * 10 + remainder * 10 / divisor;
        remainder = remainder * 10 % divisor;
    }
    if (scale < 0) return OrOverflow(std::nullopt);

    const bool rounded = quotient > MaxMantissa || scale > Decimal::MaxScale;
    Unpacked result =
        Unpacked::Of(OrOverflow(Unpacked::Fit(Wide::Of(quotient), scale, a._negative != b._negative, remainder != 0)));
    if (rounded) result.DropTrailingZeros();
    return result.Pack();
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    using Unpacked = Decimal::Unpacked;
    CheckDivisor(b);
    if (a.Abs() < b.Abs()) return a;
    Unpacked rest = Unpacked::Of(a);
    const UInt128 divisor = Unpacked::Of(b).Mantissa * PowersOfTen[std::max(a._scale - b._scale, 0)];
    for (rest.Mantissa %= divisor; rest.Scale < b._scale; ++rest.Scale) rest.Mantissa = rest.Mantissa * 10 % divisor;
    return rest.Pack();
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
    const int scale = std::max(a._scale, b._scale);
    const Wide x = Decimal::Unpacked::Of(a).AtScale(scale);
    const Wide y = Decimal::Unpacked::Of(b).AtScale(scale);
    return a._negative ? y <=> x : x <=> y;
}

std::size_t Decimal::Hash() const {
    Unpacked unpacked = Unpacked::Of(*this);
    unpacked.DropTrailingZeros();
    const Decimal shortest = unpacked.Pack();
    return HashOf(shortest._low, shortest._high, shortest._scale, Sign());
}

std::ostream& operator<<(std::ostream& stream, const Decimal& value) { return stream << value.ToString(); }

}  // namespace Tavo::inline Engine
