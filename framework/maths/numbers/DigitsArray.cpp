/*
 * Stores the 32-bit words of a two's complement integer, lowest first, with a count of the words
 * in use. Reads beyond that count return the sign, so callers can combine stores of unequal
 * length. Writing a word does not update the count; whoever fills a store has to call
 * ResetDataUsed or set the count. The span-based shifts treat their words as unsigned, whereas
 * ShiftLeftWithoutOverflow keeps the sign and lets the store grow.
 */
#include "framework/maths/numbers/DigitsArray.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Tavo::Maths {
namespace {

int SignificantWords(std::span<const std::uint32_t> words) {
    int count = static_cast<int>(words.size());
    while (count > 1 && words[count - 1] == 0) --count;
    return count;
}

void CheckRange(std::size_t size, int offset, int length) {
    // The signs are tested first, because a negative int cast to std::size_t would turn into a
    // huge number.
    if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > size)
        throw OutOfRangeError("The words lie outside the array.");
}

}  // namespace

DigitsArray::DigitsArray(std::span<const std::uint32_t> words) {
    Allocate(static_cast<int>(words.size()));
    std::copy(words.begin(), words.end(), _data.begin());
    ResetDataUsed();
}

void DigitsArray::Allocate(int size, int used) {
    if (size < 0) throw OutOfRangeError("A store cannot have fewer than no words.");
    // The extra zero word leaves room for a sign: a magnitude of 0xFFFFFFFF in a store of size 1
    // does not read as -1.
    _data.assign(static_cast<std::size_t>(size) + 1, 0);
    _dataUsed = used;
}

std::uint32_t DigitsArray::operator[](int index) const {
    if (index < 0) ThrowBadIndex(index, Count());
    if (index < _dataUsed && index < Count()) return _data[index];
    return IsNegative() ? AllBits : 0;
}

void DigitsArray::Set(int index, std::uint32_t word) {
    if (index < 0 || index >= Count()) ThrowBadIndex(index, Count());
    _data[index] = word;
}

// 5 in a store of four words comes down to one used word. -1 comes down to one word of ones and
// then takes one back, giving two.
void DigitsArray::ResetDataUsed() {
    _dataUsed = Count();
    if (IsNegative()) {
        while (_dataUsed > 1 && _data[_dataUsed - 1] == AllBits) --_dataUsed;
        // The word below the run of sign words may not have its top bit set, so one sign word stays.
        _dataUsed = std::min(_dataUsed + 1, Count());
    } else {
        while (_dataUsed > 1 && _data[_dataUsed - 1] == 0) --_dataUsed;
        if (_dataUsed == 0) _dataUsed = 1;
    }
}

void DigitsArray::CopyFrom(std::span<const std::uint32_t> source, int sourceOffset, int /*offset*/, int length) {
    CheckRange(source.size(), sourceOffset, length);
    CheckRange(_data.size(), 0, length);
    std::copy_n(source.begin() + sourceOffset, length, _data.begin());
}

void DigitsArray::CopyTo(std::span<std::uint32_t> target, int offset, int length) const {
    CheckRange(target.size(), offset, length);
    CheckRange(_data.size(), 0, length);
    std::copy_n(_data.begin(), length, target.begin() + offset);
}

// Goes in steps of at most one word, with 64-bit intermediates so that a step of 32 is still a
// valid shift. The words {0, 1} shifted by 4 become {0x10000000, 0}, and the result is 1.
int DigitsArray::ShiftRight(std::span<std::uint32_t> words, int shiftCount) {
    const int count = SignificantWords(words);
    for (int remaining = shiftCount; remaining > 0; remaining -= DataSizeBits) {
        const int step = std::min(remaining, DataSizeBits);
        std::uint64_t carry = 0;  // The bits shifted out of the word above, already in place.
        for (int i = count - 1; i >= 0; --i) {
            const std::uint64_t word = words[i];
            words[i] = static_cast<std::uint32_t>((word >> step) | carry);
            carry = (word << (DataSizeBits - step)) & AllBits;
        }
    }
    return SignificantWords(words.first(count));
}

int DigitsArray::ShiftLeft(std::span<std::uint32_t> words, int shiftCount) {
    int count = SignificantWords(words);
    for (int remaining = shiftCount; remaining > 0; remaining -= DataSizeBits) {
        const int step = std::min(remaining, DataSizeBits);
        std::uint64_t carry = 0;
        for (int i = 0; i < count; ++i) {
            const std::uint64_t shifted = (static_cast<std::uint64_t>(words[i]) << step) | carry;
            words[i] = static_cast<std::uint32_t>(shifted);
            carry = shifted >> DataSizeBits;
        }
        if (carry == 0) continue;
        // The caller has to supply spare zero words on top for the carry. When this throws, the
        // words have already been changed.
        if (count == static_cast<int>(words.size())) throw OverflowError("The shift carries out of the store.");
        words[count++] = static_cast<std::uint32_t>(carry);
    }
    return count;
}

// Shifts a copy of the used words and swaps it in at the end. -1 << 4 starts as two words of ones
// and becomes 0xFFFFFFF0 below words of ones, which is -16. The returned count leaves out the sign
// word added last, and the caller has to store that count.
int DigitsArray::ShiftLeftWithoutOverflow(int shiftCount) {
    const bool negative = IsNegative();
    std::vector<std::uint32_t> words(_data.begin(), _data.begin() + std::clamp(_dataUsed, 1, Count()));
    for (int remaining = shiftCount; remaining > 0; remaining -= DataSizeBits) {
        const int step = std::min(remaining, DataSizeBits);
        std::uint64_t carry = 0;
        for (std::uint32_t& word : words) {
            const std::uint64_t shifted = (static_cast<std::uint64_t>(word) << step) | carry;
            word = static_cast<std::uint32_t>(shifted);
            carry = shifted >> DataSizeBits;
        }
        // The bits that come in above the carried ones are copies of the sign.
        if (negative)
            words.push_back(static_cast<std::uint32_t>(carry | (std::uint64_t{AllBits} << step)));
        else if (carry != 0)
            words.push_back(static_cast<std::uint32_t>(carry));
    }
    const int used = static_cast<int>(words.size());
    words.push_back(negative ? AllBits : 0);
    _data = std::move(words);
    return used;
}

}  // namespace Tavo::Maths
