/*
 * Checks three ways of interleaving two 16-bit coordinates into one 32-bit code, and the matching
 * decoders. A slow loop serves as the reference: encoders must equal it, and decoded coordinates
 * must rebuild the code through it.
 */
#include "framework/maths/codes/MortonCodes2D.h"

namespace Tavo::Maths {
namespace {

using namespace MortonCodes2D;

/// Bit by bit, to check the three encoders against.
std::uint32_t Interleaved(std::uint16_t x, std::uint16_t y) {
    std::uint32_t code = 0;
    // Bit k of x goes to place 2k and that of y to 2k + 1: x = 3 and y = 1 give 5 | 2 = 7.
    for (int k = 0; k < 16; ++k) code |= (x >> k & 1u) << (2 * k) | (y >> k & 1u) << (2 * k + 1);
    return code;
}

TEST(MortonCodes2D, PutsXOnEvenBitsAndYOnOddOnes) {
    EXPECT_EQ(Encode(0xFFFF, 0), 0x55555555u);
    EXPECT_EQ(Encode(0, 0xFFFF), 0xAAAAAAAAu);
    // Bits above the sixteenth are dropped.
    EXPECT_EQ(MortonSplitBy2Bits(0x1FFFF), 0x55555555u);
    EXPECT_EQ(MortonGetSecondBits(0xFFFFFFFF), 0xFFFFu);
    EXPECT_EQ(EncodeX256[0xFF], 0x5555u);
    EXPECT_EQ(EncodeY256[1], 2u);
    // Only the even places count, so the set bit 3 is ignored.
    EXPECT_EQ(DecodeX256[0b1101], 0b11);
    EXPECT_EQ(DecodeY256[0b1110], 0b11);
}

TEST(MortonCodes2D, EveryFormEncodesAlikeAndDecodesBack) {
    using Encoder = std::uint32_t (*)(std::uint16_t, std::uint16_t);
    using Decoder = void (*)(std::uint32_t, std::uint16_t&, std::uint16_t&);
    for (Encoder encode : {&Encode, &EncodeLut, &EncodeSLut}) {
        for (std::uint32_t x = 0; x < 0x10000; x += 251)
            for (std::uint32_t y : {0u, 1u, 0x8000u, 0xFFFFu, x ^ 0xA5A5u})
                ASSERT_EQ(encode(x, y), Interleaved(x, y)) << x << ", " << y;
    }
    for (Decoder decode : {&Decode, &DecodeLut, &DecodeSLut}) {
        // The counter needs 64 bits, because a 32-bit one could never exceed the limit and end the
        // loop.
        for (std::uint64_t code = 0; code <= 0xFFFFFFFF; code += 65521) {
            std::uint16_t x = 0;
            std::uint16_t y = 0;
            decode(static_cast<std::uint32_t>(code), x, y);
            ASSERT_EQ(Interleaved(x, y), code);
        }
    }
}

}  // namespace
}  // namespace Tavo::Maths
