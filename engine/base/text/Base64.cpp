/*
 * Packs bytes into Base64 text and unpacks them again. Encoding works on groups of three bytes and
 * four digits, while decoding feeds digits one at a time through a bit buffer, using a reverse
 * table built from the same alphabet at compile time. Decode is TryDecode with the empty result
 * turned into an exception.
 */
#include "engine/base/text/Base64.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"

namespace Tavo::inline Engine::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t NotADigit = 0xFF;

constexpr auto DigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(NotADigit);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        values[static_cast<std::uint8_t>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}();

}  // namespace

std::string Encode(ByteSpan bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[start + i] : 0U);
        // A group of `count` bytes needs `count` + 1 digits: the single byte 0x41 becomes "QQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? Alphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<Bytes> TryDecode(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t pending = 0;
    int pendingBits = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const std::uint8_t value = DigitValues[static_cast<std::uint8_t>(c)];
        if (value == NotADigit || padding > 0) return std::nullopt;
        ++digits;
        // Old bits fall off the top of the unsigned buffer without harm, as at most six are still
        // waiting between digits.
        pending = pending << 6 | value;
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    // Skipped blanks count for neither sum. Empty text passes and gives no bytes, while a lone
    // digit fails.
    if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
    return bytes;
}

Bytes Decode(std::string_view text) {
    std::optional<Bytes> bytes = TryDecode(text);
    if (!bytes) throw FormatError("The text is not valid Base64.");
    return std::move(*bytes);
}

}  // namespace Tavo::inline Engine::Base64
