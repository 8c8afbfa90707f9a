#pragma once

#include <array>
#include <cstdint>

/// Z-order codes: two 16-bit coordinates interleaved into 32 bits, x on the even bits and y on the odd ones. The
/// three ways of encoding and of decoding give the same results; the tables are filled once.
namespace Tavo::Maths::MortonCodes2D {

/// Entry i is i with its bit k moved to bit 2k.
extern const std::array<std::uint32_t, 256> EncodeX256;
/// EncodeX256 moved up one bit.
extern const std::array<std::uint32_t, 256> EncodeY256;
/// Entry i gathers the even bits of i into four.
extern const std::array<std::uint16_t, 256> DecodeX256;
/// Entry i gathers the odd bits of i into four.
extern const std::array<std::uint16_t, 256> DecodeY256;

/// By shifts and masks.
std::uint32_t Encode(std::uint16_t x, std::uint16_t y);
void Decode(std::uint32_t morton, std::uint16_t& x, std::uint16_t& y);
/// By the table of x alone.
std::uint32_t EncodeLut(std::uint16_t x, std::uint16_t y);
void DecodeLut(std::uint32_t morton, std::uint16_t& x, std::uint16_t& y);
/// By a table for each coordinate.
std::uint32_t EncodeSLut(std::uint16_t x, std::uint16_t y);
void DecodeSLut(std::uint32_t morton, std::uint16_t& x, std::uint16_t& y);

/// The low 16 bits of `v` spread to the even bits.
std::uint32_t MortonSplitBy2Bits(std::uint32_t v);
/// The even bits gathered back into 16.
std::uint32_t MortonGetSecondBits(std::uint32_t morton);

}  // namespace Tavo::Maths::MortonCodes2D
