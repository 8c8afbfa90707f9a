/*
 * Turns byte spans into hex, Base64, text and numbers, and also hashes, searches and saves them
 * and works on single bits. The hex functions share one formatter and differ in separator.
 * Functions that take a start index go through one bounds check before a byte is touched. The bit
 * functions share one mask, so they agree on what an index means.
 */
#include "framework/extension/io/ByteExtension.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/bytes/ByteReader.h"
#include "engine/base/bytes/Digest.h"
#include "engine/base/text/Base64.h"
#include "engine/platform/system/Files.h"

namespace Tavo::Extension::ByteExtension {
namespace {

// The format applies to each joined element, so every byte gets two digits, and the separator
// stands between bytes but not after the last.
std::string HexPairs(ByteSpan bytes, std::string_view separator) {
    return fmt::format("{:02X}", fmt::join(bytes, separator));
}

/// The bytes from `startIndex` on, of which there must be at least `fewest`.
ByteSpan From(ByteSpan bytes, int startIndex, std::size_t fewest) {
    // The sign is tested first because the sum is unsigned. With 6 bytes, a 4-byte read at index 3
    // needs 7 and throws, while index 2 just fits.
    if (startIndex < 0 || startIndex + fewest > bytes.size()) ThrowBadIndex(startIndex, std::ssize(bytes));
    return bytes.subspan(startIndex);
}

template <class T>
T Read(ByteSpan bytes, int startIndex) {
    return ByteReader(From(bytes, startIndex, sizeof(T))).Read<T>();
}

// The narrowing cast drops bits above 7: index 33 wraps to 1 and gives 2, but index 8 gives 256,
// which becomes 0. With a mask of 0, GetBit is false and the other three return the byte
// unchanged.
std::uint8_t MaskOf(int index) { return static_cast<std::uint8_t>(1U << (index & 31)); }

}  // namespace

std::string ToHex(std::uint8_t b) { return ToHex(ByteSpan(&b, 1)); }
std::string ToHex(ByteSpan bytes) { return HexPairs(bytes, ""); }
std::string ToHexWithSpace(ByteSpan bytes) { return bytes.empty() ? "" : HexPairs(bytes, " ") + ' '; }

std::string ToString(ByteSpan bytes, int startIndex) {
    // An empty span is accepted at index 0 and gives empty text. Otherwise at least one byte must
    // follow, so an index equal to the size throws.
    return HexPairs(From(bytes, startIndex, bytes.empty() ? 0 : 1), "-");
}

std::string ToBase64String(ByteSpan bytes) { return Base64::Encode(bytes); }
std::string Decode(ByteSpan bytes, const Encoding& encoding) { return encoding.GetString(bytes); }

int ToInt(ByteSpan bytes, int startIndex) { return Read<std::int32_t>(bytes, startIndex); }
std::int64_t ToLong(ByteSpan bytes, int startIndex) { return Read<std::int64_t>(bytes, startIndex); }
char16_t ToChar(ByteSpan bytes, int startIndex) { return Read<char16_t>(bytes, startIndex); }
float ToFloat(ByteSpan bytes, int startIndex) { return Read<float>(bytes, startIndex); }
double ToDouble(ByteSpan bytes, int startIndex) { return Read<double>(bytes, startIndex); }
bool ToBoolean(ByteSpan bytes, int startIndex) { return Read<std::uint8_t>(bytes, startIndex) != 0; }

std::optional<Bytes> Hash(ByteSpan bytes, std::string_view hashName) {
    const auto algorithm = hashName.empty() ? DigestAlgorithm::Sha256 : FindDigestAlgorithm(hashName);
    if (!algorithm) return std::nullopt;
    return Digest(*algorithm, bytes);
}

bool GetBit(std::uint8_t b, int index) { return (b & MaskOf(index)) != 0; }
std::uint8_t SetBit(std::uint8_t b, int index) { return b | MaskOf(index); }
std::uint8_t ClearBit(std::uint8_t b, int index) { return b & ~MaskOf(index); }
std::uint8_t ReverseBit(std::uint8_t b, int index) { return b ^ MaskOf(index); }

Bytes Save(Bytes bytes, const std::filesystem::path& path) {
    Files::WriteAll(path, TextOf(bytes));
    return bytes;
}

MemoryStream ToMemoryStream(Bytes& bytes) { return MemoryStream::Over(bytes); }

int IndexOf(ByteSpan bytes, ByteSpan other) {
    const auto found = std::ranges::search(bytes, other);
    // A failed search returns an empty range, whose size differs from that of a non-empty `other`.
    // An empty `other` matches at the start, so the sizes agree and the result is 0.
    return found.size() == other.size() ? static_cast<int>(found.begin() - bytes.begin()) : -1;
}

}  // namespace Tavo::Extension::ByteExtension
