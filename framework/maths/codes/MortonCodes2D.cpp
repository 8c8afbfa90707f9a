/*
 * Interleaves two 16-bit coordinates into one 32-bit code and takes them apart again. One pair of
 * functions works by shifts and masks, the others look up a byte at a time in four tables. The
 * tables are built from two bit-by-bit helpers, Spread and EveryOtherBit.
 */
#include "framework/maths/codes/MortonCodes2D.h"

namespace Tavo::Maths::MortonCodes2D {
namespace {

// Masks for groups of 16, 8, 4, 2 and 1 bits. Splitting uses them from first to last, gathering
// from last to first.
constexpr std::array<std::uint32_t, 5> MagicBit2dMask32{0x0000FFFF, 0x00FF00FF, 0x0F0F0F0F, 0x33333333, 0x55555555};

// Runs during compilation, which constinit enforces below, so the tables are ready before any
// start-up code could use them.
template <class T, class F>
constexpr std::array<T, 256> Table(F entry) {
    std::array<T, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) table[i] = static_cast<T>(entry(i));
    return table;
}

/// Bit k of a byte moved to bit 2k.
constexpr std::uint32_t Spread(std::uint32_t value) {
    std::uint32_t spread = 0;
    for (int k = 0; k < 8; ++k) spread |= (value >> k & 1) << (2 * k);
    return spread;
}

/// The bits of `value` from `first` on, every other one, packed together.
constexpr std::uint32_t EveryOtherBit(std::uint32_t value, int first) {
    std::uint32_t packed = 0;
    for (int k = 0; 2 * k + first < 8; ++k) packed |= (value >> (2 * k + first) & 1) << k;
    return packed;
}

}  // namespace

constinit const std::array<std::uint32_t, 256> EncodeX256 = Table<std::uint32_t>(Spread);
constinit const std::array<std::uint32_t, 256> EncodeY256 =
    Table<std::uint32_t>([](std::uint32_t i) { return Spread(i) << 1; });
constinit const std::array<std::uint16_t, 256> DecodeX256 =
    Table<std::uint16_t>([](std::uint32_t i) { return EveryOtherBit(i, 0); });
constinit const std::array<std::uint16_t, 256> DecodeY256 =
    Table<std::uint16_t>([](std::uint32_t i) { return EveryOtherBit(i, 1); });

// Each step halves the groups and opens a gap as wide as each half. For 0b1011 the first two
// shifts change nothing, the third gives 0b100011 and the last 0b1000101.
std::uint32_t MortonSplitBy2Bits(std::uint32_t v) {
    v &= MagicBit2dMask32[0];
    v = (v | v << 8) & MagicBit2dMask32[1];
    v = (v | v << 4) & MagicBit2dMask32[2];
    v = (v | v << 2) & MagicBit2dMask32[3];
    return (v | v << 1) & MagicBit2dMask32[4];
}

// Undoes the split by closing the gaps, narrowest first. The first mask drops the other
// coordinate's bits, which would otherwise mix in.
std::uint32_t MortonGetSecondBits(std::uint32_t m) {
    m &= MagicBit2dMask32[4];
    m = (m ^ m >> 1) & MagicBit2dMask32[3];
    m = (m ^ m >> 2) & MagicBit2dMask32[2];
    m = (m ^ m >> 4) & MagicBit2dMask32[1];
    return (m ^ m >> 8) & MagicBit2dMask32[0];
}

// For x = 5 and y = 3, the split gives 17 and 5, and 17 | 5 << 1 is 27.
std::uint32_t Encode(std::uint16_t x, std::uint16_t y) { return MortonSplitBy2Bits(x) | MortonSplitBy2Bits(y) << 1; }

void Decode(std::uint32_t morton, std::uint16_t& x, std::uint16_t& y) {
    x = static_cast<std::uint16_t>(MortonGetSecondBits(morton));
    // Shifting by one brings the odd bits of y to the even places that the gathering reads.
    y = static_cast<std::uint16_t>(MortonGetSecondBits(morton >> 1));
}

std::uint32_t EncodeSLut(std::uint16_t x, std::uint16_t y) {
    // A spread byte fills 16 bits, so the low bytes make the lower half of the code and the high
    // bytes the upper half.
    return EncodeY256[y & 0xFF] | EncodeX256[x & 0xFF] | (EncodeY256[y >> 8] | EncodeX256[x >> 8]) << 16;
}

std::uint32_t EncodeLut(std::uint16_t x, std::uint16_t y) {
    return EncodeX256[y & 0xFF] << 1 | EncodeX256[x & 0xFF] | (EncodeX256[y >> 8] << 1 | EncodeX256[x >> 8]) << 16;
}

void DecodeSLut(std::uint32_t morton, std::uint16_t& x, std::uint16_t& y) {
    std::uint32_t decodedX = 0;
    std::uint32_t decodedY = 0;
    for (int j = 0; j < 4; ++j) {
        const std::uint32_t byte = morton >> (8 * j) & 0xFF;
        // Each byte of the code holds four bits of either coordinate, hence steps of 8 in and 4
        // out.
        decodedX |= std::uint32_t{DecodeX256[byte]} << (4 * j);
        decodedY |= std::uint32_t{DecodeY256[byte]} << (4 * j);
    }
    x = static_cast<std::uint16_t>(decodedX);
    y = static_cast<std::uint16_t>(decodedY);
}

void DecodeLut(std::uint32_t morton, std::uint16_t& x, std::uint16_t& y) {
    std::uint32_t decodedX = 0;
    std::uint32_t decodedY = 0;
    for (int j = 0; j < 4; ++j) {
        decodedX |= std::uint32_t{DecodeX256[morton >> (8 * j) & 0xFF]} << (4 * j);
        // One bit further along, y lies on the even bits, so the table of x serves for it too.
        decodedY |= std::uint32_t{DecodeX256[morton >> (8 * j + 1) & 0xFF]} << (4 * j);
    }
    x = static_cast<std::uint16_t>(decodedX);
    y = static_cast<std::uint16_t>(decodedY);
}

}  // namespace Tavo::Maths::MortonCodes2D
