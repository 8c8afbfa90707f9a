/*
 * Does arithmetic on integers of any size held as two's complement words, lowest word first.
 * Addition, subtraction and the bitwise operators work on the words directly, because reading past
 * an operand's used words yields copies of its sign. Multiplication and division go through
 * magnitudes and put the sign back afterwards, and conversion to and from text builds on them.
 * Results assembled in a store pass through the constructor that takes a DigitsArray, which
 * recounts the used words; code that fills a store in another way must recount them itself.
 */
#include "framework/maths/numbers/BigInteger.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Hash.h"
#include "engine/base/value/Value.h"

namespace Tavo::Maths {
namespace {

constexpr std::uint64_t WordBase = std::uint64_t{1} << DigitsArray::DataSizeBits;

[[noreturn]] void ThrowDivideByZero() { throw OverflowError("Attempted to divide by zero."); }

/// A store of `count` words (+1 spare) that are all used, filled by `word(i)`.
template <class F>
BigInteger Filled(int count, F word) {
    // The spare word is filled by `word` too, which gives the sign room: 0xFFFFFFFF | 0 keeps a
    // zero word on top and does not turn into -1. The indices go upward from 0, and the carry in
    // `+` and the borrow in `-` depend on that order.
    DigitsArray digits(count, count + 1);
    for (int i = 0; i < digits.Count(); ++i) digits.Set(i, word(i));
    return BigInteger(std::move(digits));
}

/// Adds 1 in place, rippling the carry upward.
void Increment(DigitsArray& digits) {
    for (int i = 0; i < digits.Count(); ++i) {
        // 0xFFFFFFFF wraps to 0, the one case in which the carry moves on to the next word.
        const std::uint32_t word = digits.Words()[i] + 1;
        digits.Set(i, word);
        if (word != 0) return;
    }
}

/// Long division of a magnitude by one word, from the top.
void DivideByWord(const BigInteger& dividend, std::uint32_t divisor, BigInteger& quotient, BigInteger& remainder) {
    const DigitsArray& digits = dividend.Digits();
    const int used = digits.DataUsed();
    DigitsArray quotientDigits(used, used);
    std::uint64_t rest = 0;
    for (int i = used - 1; i >= 0; --i) {
        // `rest` is below the divisor, so the quotient of a step fits one word. Dividing
        // 0x100000005 by 10 gives 0 rest 1 for the top word, then 4294967301 / 10 = 429496730 rest
        // 1.
        const std::uint64_t part = (rest << DigitsArray::DataSizeBits) | digits[i];
        quotientDigits.Set(i, static_cast<std::uint32_t>(part / divisor));
        rest = part % divisor;
    }
    quotient = BigInteger(std::move(quotientDigits));
    remainder = BigInteger(rest);
}

/// Knuth's algorithm D on magnitudes whose divisor has two words or more.
void DivideLong(const BigInteger& dividend, BigInteger divisor, BigInteger& quotient, BigInteger& remainder) {
    // Both operands are shifted left until the divisor's top bit is set. That leaves the quotient
    // unchanged and keeps the word estimates below close to the true value. A top word of 3 gives
    // a shift of 30 and becomes at least 0xC0000000.
    const std::uint32_t top = divisor.Digits()[divisor.Digits().DataUsed() - 1];
    int shift = 0;
    for (std::uint32_t mask = DigitsArray::HiBitSet; mask != 0 && (top & mask) == 0; mask >>= 1) ++shift;

    // One word more than the dividend uses, so that ShiftLeft has room for the bits it carries out
    // and does not throw.
    const int remainderLength = dividend.Digits().DataUsed() + 1;
    std::vector<std::uint32_t> rest(remainderLength);
    dividend.Digits().CopyTo(rest, 0, dividend.Digits().DataUsed());
    DigitsArray::ShiftLeft(rest, shift);
    divisor = divisor << shift;

    const int divisorUsed = divisor.Digits().DataUsed();
    // Reading two words relies on Divide, which sends one-word divisors to DivideByWord.
    const std::uint64_t first = divisor.Digits()[divisorUsed - 1];
    const std::uint64_t second = divisor.Digits()[divisorUsed - 2];
    const int windowLength = divisorUsed + 1;

    std::vector<std::uint32_t> result;
    for (int j = remainderLength - divisorUsed, pos = remainderLength - 1; j > 0; --j, --pos) {
        // Guesses a quotient word from two words of the rest and the divisor's top word. The guess
        // can be too high but not too low, so the loop after it just lowers it, with the divisor's
        // second word as a finer test.
        const std::uint64_t top2 = (std::uint64_t{rest[pos]} << DigitsArray::DataSizeBits) + rest[pos - 1];
        std::uint64_t estimate = top2 / first;
        std::uint64_t estimateRest = top2 % first;
        while (pos >= 2) {
            // `estimate < WordBase` must be tested first, so that the product fits in 64 bits.
            // Once `estimateRest` reaches WordBase, the shift here would lose bits, hence the
            // break below.
            if (estimate < WordBase && estimate * second <= (estimateRest << DigitsArray::DataSizeBits) + rest[pos - 2])
                break;
            --estimate;
            estimateRest += first;
            if (estimateRest >= WordBase) break;
        }

        DigitsArray windowDigits(windowLength, windowLength);
        for (int h = 0; h < windowLength; ++h) windowDigits.Set(windowLength - h - 1, rest[pos - h]);
        const BigInteger window(std::move(windowDigits));
        BigInteger product = divisor * BigInteger(estimate);
        // The estimate has ignored the divisor's lower words and may still be one too high.
        // Without this step `window - product` would go negative and spoil the rest for the
        // following words.
        while (product > window) {
            --estimate;
            product = product - divisor;
        }
        const BigInteger reduced = window - product;
        // Words that `reduced` does not use read as 0, so the whole window is overwritten.
        for (int h = 0; h < windowLength; ++h) rest[pos - h] = reduced.Digits()[divisorUsed - h];
        result.push_back(static_cast<std::uint32_t>(estimate));
    }

    // The quotient words were found from the top down, while a store begins with the lowest.
    std::reverse(result.begin(), result.end());
    quotient = BigInteger(DigitsArray(result));
    // The rest is still scaled by the shift applied to both operands, so it has to be shifted
    // back; the quotient does not.
    const int restUsed = DigitsArray::ShiftRight(rest, shift);
    DigitsArray restDigits(restUsed, restUsed);
    restDigits.CopyFrom(rest, 0, 0, restUsed);
    remainder = BigInteger(std::move(restDigits));
}

// Goes through decimal text so that std::from_chars does the range check. 40000 as std::int16_t is
// reported as out of range, and -1 as an unsigned type fails at the minus sign; both end in
// OverflowError.
template <class T>
T Narrow(const BigInteger& value) {
    const std::string text = value.ToString();
    T result{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size())
        throw OverflowError(fmt::format("Value was either too large or too small for a {}-bit {} integer.",
                                        std::numeric_limits<T>::digits + std::is_signed_v<T>,
                                        std::is_signed_v<T> ? "signed" : "unsigned"));
    return result;
}

}  // namespace

BigInteger::BigInteger() : _digits(1, 1) {}

// A small positive value ends the loop early and relies on the remaining words being 0 already, so
// the store must be a fresh one with room for 64 bits and a sign word.
void BigInteger::FromInt64(std::int64_t value) {
    for (int i = 0; value != 0 && i < _digits.Count(); ++i) {
        _digits.Set(i, static_cast<std::uint32_t>(value & DigitsArray::AllBits));
        value >>= DigitsArray::DataSizeBits;  // Arithmetic: a negative value fills the store with sign words.
    }
    _digits.ResetDataUsed();
}

// A value with bit 63 set still reads as positive, because the loop ends after two words and the
// word above stays 0.
void BigInteger::FromUInt64(std::uint64_t value) {
    for (int i = 0; value != 0 && i < _digits.Count(); ++i) {
        _digits.Set(i, static_cast<std::uint32_t>(value & DigitsArray::AllBits));
        value >>= DigitsArray::DataSizeBits;
    }
    _digits.ResetDataUsed();
}

BigInteger::BigInteger(std::span<const std::uint8_t> bytes, int offset, int length) : _digits(1) {
    ConstructFrom(bytes, offset, length);
}

BigInteger::BigInteger(std::string_view digits, int radix) : _digits(1, 1) { Construct(digits, radix); }

BigInteger::BigInteger(DigitsArray digits) : _digits(std::move(digits)) { _digits.ResetDataUsed(); }

void BigInteger::ConstructFrom(std::span<const std::uint8_t> bytes, int offset, int length) {
    const auto size = static_cast<long long>(bytes.size());
    if (offset < 0 || offset > size || length > size) throw OutOfRangeError("offset");
    if (length < 0 || static_cast<long long>(offset) + length > size) throw OutOfRangeError("length");

    // The word beyond the rounded-up count takes the empty `leading` when the length is a multiple
    // of four, and it keeps a first byte of 0x80 or more from reading as a sign.
    const int words = (length + DigitsArray::DataSizeOf - 1) / DigitsArray::DataSizeOf;
    _digits = DigitsArray(words + 1, 0);
    int word = 0;
    int i = offset + length - 1;
    // Takes four bytes at a time from the end, since the last byte is the lowest. Bytes 01 02 03
    // 04 05 give word 0 = 0x02030405, and the leftover 01 becomes word 1.
    for (; i - offset >= 3; i -= 4, ++word)
        _digits.Set(word, std::uint32_t{bytes[i - 3]} << 24 | std::uint32_t{bytes[i - 2]} << 16 |
                              std::uint32_t{bytes[i - 1]} << 8 | bytes[i]);
    std::uint32_t leading = 0;
    for (int j = offset; j <= i; ++j) leading = leading << 8 | bytes[j];
    _digits.Set(word, leading);
    _digits.ResetDataUsed();
}

void BigInteger::Construct(std::string_view digits, int radix) {
    // Only ASCII letters are digits, so upper-casing them is the same in every culture.
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.remove_prefix(1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.remove_suffix(1);
    if (digits.empty()) throw OutOfRangeError("digits");

    const bool negative = digits.front() == '-';
    BigInteger result;
    // The digits are walked from last to first with the place value in `multiplier`: "ff" in radix
    // 16 is 15 + 16 * 15 = 255.
    BigInteger multiplier = 1;
    for (auto index = static_cast<int>(digits.size()) - 1; index >= (negative ? 1 : 0); --index) {
        const char c = digits[index];
        // Starting at `radix` makes a character that matches no branch fail the check below, just
        // like a digit too large for the radix.
        int digit = radix;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10;
        if (digit >= radix) throw OutOfRangeError("digits");
        result = result + multiplier * digit;
        multiplier = multiplier * radix;
    }
    *this = negative ? -result : result;
}

// For -1 + 1 the lowest word is 0xFFFFFFFF + 1 = 0x100000000, which stores 0 and carries 1. The
// same happens in the sign words, and the last carry is dropped, leaving 0. The extra word holds a
// sum that outgrows both operands.
BigInteger operator+(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray& a = leftSide._digits;
    const DigitsArray& b = rightSide._digits;
    std::int64_t carry = 0;
    return Filled(std::max(a.DataUsed(), b.DataUsed()) + 1, [&](int i) {
        const std::int64_t sum = std::int64_t{a[i]} + std::int64_t{b[i]} + carry;
        carry = sum >> DigitsArray::DataSizeBits;
        return static_cast<std::uint32_t>(sum);
    });
}

// A difference below zero keeps its low 32 bits and borrows 1 from the next word: 0 - 1 stores
// 0xFFFFFFFF in word after word, which is -1.
BigInteger operator-(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray& a = leftSide._digits;
    const DigitsArray& b = rightSide._digits;
    std::int64_t borrow = 0;
    return Filled(std::max(a.DataUsed(), b.DataUsed()) + 1, [&](int i) {
        const std::int64_t difference = std::int64_t{a[i]} - std::int64_t{b[i]} - borrow;
        borrow = difference < 0 ? 1 : 0;
        return static_cast<std::uint32_t>(difference);
    });
}

// Complements the words and adds 1: 5 becomes ...FFFA, then ...FFFB, which is -5. The extra word
// carries the new sign; without it 4294967295, which uses one word, would come out as 1. Zero
// returns early, so the carry of the increment cannot run off the top.
BigInteger BigInteger::Negate() const {
    if (IsZero()) return {};
    DigitsArray digits(_digits.DataUsed() + 1, _digits.DataUsed() + 1);
    for (int i = 0; i < digits.Count(); ++i) digits.Set(i, ~_digits[i]);
    Maths::Increment(digits);
    return BigInteger(std::move(digits));
}

BigInteger operator*(const BigInteger& leftSide, const BigInteger& rightSide) {
    const bool negative = leftSide.IsNegative() != rightSide.IsNegative();
    const BigInteger a = BigInteger::Abs(leftSide);
    const BigInteger b = BigInteger::Abs(rightSide);
    const int aUsed = a._digits.DataUsed();
    const int bUsed = b._digits.DataUsed();
    std::vector<std::uint32_t> product(static_cast<std::size_t>(aUsed) + bUsed);
    for (int i = 0; i < aUsed; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < bUsed; ++j) {
            // This cannot overflow: (2^32 - 1)^2 plus two more words of at most 2^32 - 1 comes to
            // 2^64 - 1 at the most.
            const std::uint64_t part = std::uint64_t{a._digits[i]} * b._digits[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(part);
            carry = part >> DigitsArray::DataSizeBits;
        }
        // Assigned and not added, because the earlier rows reached no further than the word below.
        product[i + bUsed] = static_cast<std::uint32_t>(carry);
    }
    const BigInteger result{DigitsArray(product)};
    return negative ? -result : result;
}

void BigInteger::Divide(const BigInteger& dividend, const BigInteger& divisor, BigInteger& quotient,
                        BigInteger& remainder) {
    if (divisor.IsZero()) ThrowDivideByZero();
    // Working on copies lets the outputs be the same objects as the inputs. The signs are left to
    // `/` and `%`: for -7 and 2 this method yields 3 and 1, which they turn into -3 and -1.
    const BigInteger a = Abs(dividend);
    const BigInteger b = Abs(divisor);
    // Also ensures that DivideLong gets a dividend with at least as many words as the divisor.
    if (a.IsZero() || a < b) {
        quotient = BigInteger();
        remainder = a;
    } else if (b._digits.DataUsed() == 1) {
        DivideByWord(a, b._digits[0], quotient, remainder);
    } else {
        DivideLong(a, b, quotient, remainder);
    }
}

BigInteger operator/(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger quotient;
    BigInteger remainder;
    BigInteger::Divide(leftSide, rightSide, quotient, remainder);
    return leftSide.IsNegative() != rightSide.IsNegative() ? -quotient : quotient;
}

BigInteger operator%(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger quotient;
    BigInteger remainder;
    BigInteger::Divide(leftSide, rightSide, quotient, remainder);
    return leftSide.IsNegative() ? -remainder : remainder;
}

// Operands of unequal length need no padding, as the shorter one reads as its sign above its used
// words: -1 & 255 gives 255.
BigInteger operator&(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray& a = leftSide._digits;
    const DigitsArray& b = rightSide._digits;
    return Filled(std::max(a.DataUsed(), b.DataUsed()), [&](int i) { return a[i] & b[i]; });
}

BigInteger operator|(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray& a = leftSide._digits;
    const DigitsArray& b = rightSide._digits;
    return Filled(std::max(a.DataUsed(), b.DataUsed()), [&](int i) { return a[i] | b[i]; });
}

BigInteger operator^(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray& a = leftSide._digits;
    const DigitsArray& b = rightSide._digits;
    return Filled(std::max(a.DataUsed(), b.DataUsed()), [&](int i) { return a[i] ^ b[i]; });
}

BigInteger BigInteger::OnesComplement() const {
    return Filled(_digits.Count(), [&](int i) { return ~_digits[i]; });
}

// Shifts a copy, whose store grows as needed. A count of zero or less leaves the value as it is.
BigInteger operator<<(const BigInteger& leftSide, int shiftCount) {
    DigitsArray digits = leftSide._digits;
    digits.SetDataUsed(digits.ShiftLeftWithoutOverflow(shiftCount));
    return BigInteger(std::move(digits));
}

// For -5 >> 1 the complement 4 is shifted to 2 and complemented back to -3.
BigInteger operator>>(const BigInteger& leftSide, int shiftCount) {
    // Shifting the complement of a negative value shifts ones in at the top.
    const bool negative = leftSide.IsNegative();
    DigitsArray digits = negative ? leftSide.OnesComplement()._digits : leftSide._digits;
    digits.SetDataUsed(digits.ShiftRight(shiftCount));
    const BigInteger shifted(std::move(digits));
    return negative ? shifted.OnesComplement() : shifted;
}

BigInteger BigInteger::operator++(int) {
    BigInteger before = *this;
    ++*this;
    return before;
}

BigInteger BigInteger::operator--(int) {
    BigInteger before = *this;
    --*this;
    return before;
}

// With equal signs, two's complement words can be compared as unsigned numbers from the top: -1
// against -2 meets 0xFFFFFFFF and 0xFFFFFFFE and gives 1. Extra words that repeat the sign make no
// difference.
int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    if (&leftSide == &rightSide) return 0;
    if (leftSide.IsNegative() != rightSide.IsNegative()) return leftSide.IsNegative() ? -1 : 1;
    const DigitsArray& a = leftSide._digits;
    const DigitsArray& b = rightSide._digits;
    for (int i = std::max(a.DataUsed(), b.DataUsed()) - 1; i >= 0; --i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

bool BigInteger::Equals(const Value& other) const {
    if (other.IsNull()) return false;
    const auto* value = other.TryGet<BigInteger>();
    if (!value) throw InvalidCastError("The object is not a BigInteger.");
    return *this == *value;
}

std::size_t BigInteger::Hash() const {
    // Words that only repeat the sign are left out, so that equal values hash alike however they are stored.
    int used = _digits.DataUsed();
    // A sign word is dropped if the top bit of the word below it already shows the same sign: the
    // two words of ones that hold -1 shrink to one.
    const std::uint32_t sign = IsNegative() ? DigitsArray::AllBits : 0;
    while (used > 1 && _digits[used - 1] == sign && ((_digits[used - 2] ^ sign) & DigitsArray::HiBitSet) == 0) --used;
    std::size_t hash = 0;
    for (int i = 0; i < used; ++i) hash = HashOf(hash, _digits[i]);
    return hash;
}

std::string BigInteger::ToString(int radix) const {
    if (radix < 2 || radix > 36) throw OutOfRangeError("radix");
    if (IsZero()) return "0";
    constexpr std::string_view Characters = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    BigInteger rest = Abs(*this);
    const auto base = static_cast<std::uint32_t>(radix);
    // Splits off the lowest digit in each round: 255 in radix 16 leaves 15 and 15, giving "ff".
    // The text therefore grows backwards, and the minus sign goes in last, before the reversal.
    while (!rest.IsZero()) {
        BigInteger quotient;
        BigInteger remainder;
        DivideByWord(rest, base, quotient, remainder);
        text.push_back(Characters[remainder._digits[0]]);
        rest = std::move(quotient);
    }
    if (radix == 10 && IsNegative()) text.push_back('-');
    std::reverse(text.begin(), text.end());
    return text;
}

// Words below the top one are padded because their zeros count: 2^32 has the words 1 and 0 and
// gives "100000000". -1 uses two words and gives sixteen F's.
std::string BigInteger::ToHexString() const {
    const int used = _digits.DataUsed();
    std::string text = fmt::format("{:X}", _digits[used - 1]);
    for (int i = used - 2; i >= 0; --i) text += fmt::format("{:08X}", _digits[i]);
    return text;
}

std::int16_t BigInteger::ToInt16(const BigInteger& value) { return Narrow<std::int16_t>(value); }
std::uint16_t BigInteger::ToUInt16(const BigInteger& value) { return Narrow<std::uint16_t>(value); }
std::int32_t BigInteger::ToInt32(const BigInteger& value) { return Narrow<std::int32_t>(value); }
std::uint32_t BigInteger::ToUInt32(const BigInteger& value) { return Narrow<std::uint32_t>(value); }
std::int64_t BigInteger::ToInt64(const BigInteger& value) { return Narrow<std::int64_t>(value); }
std::uint64_t BigInteger::ToUInt64(const BigInteger& value) { return Narrow<std::uint64_t>(value); }

}  // namespace Tavo::Maths
