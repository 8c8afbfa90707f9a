#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Tavo::Maths {

/// The word store of a BigInteger: 32-bit words, least significant first, read as two's complement. Allocating for n
/// words makes n + 1, so that the spare top word can carry the sign.
///
/// Only the first `DataUsed` words count. Reading past them gives the sign extension, so two stores of different
/// lengths can be combined word by word.
class DigitsArray {
public:
    static constexpr std::uint32_t AllBits = 0xFFFFFFFF;
    static constexpr std::uint32_t HiBitSet = 0x80000000;
    static constexpr int DataSizeOf = 4;  ///< Bytes in a word.
    static constexpr int DataSizeBits = 32;

    explicit DigitsArray(int size) { Allocate(size); }
    DigitsArray(int size, int used) { Allocate(size, used); }
    /// The words as an unsigned magnitude: the spare word above them is 0.
    explicit DigitsArray(std::span<const std::uint32_t> words);

    void Allocate(int size) { Allocate(size, 0); }
    void Allocate(int size, int used);

    int Count() const { return static_cast<int>(_data.size()); }
    int DataUsed() const { return _dataUsed; }
    void SetDataUsed(int used) { _dataUsed = used; }

    bool IsNegative() const { return (_data.back() & HiBitSet) != 0; }
    bool IsZero() const { return _dataUsed == 0 || (_dataUsed == 1 && _data[0] == 0); }

    /// Sign-extended past the used words. Throws OutOfRangeError for a negative index.
    std::uint32_t operator[](int index) const;
    /// Writes a word of the store; throws OutOfRangeError outside it.
    void Set(int index, std::uint32_t word);

    /// Counts the words again: down to the highest one that is not a mere sign extension, and never past the store.
    void ResetDataUsed();

    /// Copies `length` words from `source` at `sourceOffset` to the start of the store. `offset` is not used.
    void CopyFrom(std::span<const std::uint32_t> source, int sourceOffset, int offset, int length);
    /// Copies the first `length` words into `target` at `offset`.
    void CopyTo(std::span<std::uint32_t> target, int offset, int length) const;

    /// Shift the whole store as an unsigned number and return how many words are then significant; the used count is
    /// the caller's to set. A left shift that would carry out of the store throws OverflowError.
    int ShiftRight(int shiftCount) { return ShiftRight(_data, shiftCount); }
    int ShiftLeft(int shiftCount) { return ShiftLeft(_data, shiftCount); }
    /// Shifts the used words left, growing the store for every carry. A negative store stays negative, its new top
    /// words all sign, and a positive one gets a zero word on top wherever its top bit would read as a sign.
    int ShiftLeftWithoutOverflow(int shiftCount);

    static int ShiftRight(std::span<std::uint32_t> words, int shiftCount);
    static int ShiftLeft(std::span<std::uint32_t> words, int shiftCount);

    std::span<const std::uint32_t> Words() const { return _data; }

private:
    std::vector<std::uint32_t> _data;
    int _dataUsed = 0;
};

}  // namespace Tavo::Maths
