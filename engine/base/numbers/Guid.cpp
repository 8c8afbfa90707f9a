/*
 * Creates, parses, prints and hashes 128-bit identifiers. Bytes are held in text order, so parsing
 * and printing walk them straight through, and only the byte-array conversions reorder them. One
 * table of layouts drives both directions: parsing accepts a text that matches any layout, and
 * printing fills in the digits of the chosen one.
 */
#include "engine/base/numbers/Guid.h"

#include <algorithm>
#include <bit>
#include <random>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Hash.h"
#include "engine/base/text/Strings.h"

namespace Tavo::inline Engine {
namespace {

struct Form {
    std::string_view Name;
    std::string_view Layout;  ///< Each `x` is a digit.
};

constexpr std::array Forms{
    Form{"D", "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"},
    Form{"N", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    Form{"B", "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"},
    Form{"P", "(xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)"},
};

// Reverses the first group of four bytes and the next two groups of two; the last eight bytes
// stay. Doing it twice restores the input, so the same function serves FromBytes and ToBytes.
Guid::ByteArray SwapGroups(Guid::ByteArray bytes) {
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);
    return bytes;
}

bool Fits(char c, char slot) { return slot == 'x' ? Strings::HexDigitValue(c) >= 0 : c == slot; }

}  // namespace

Guid Guid::NewGuid() {
    std::random_device entropy;
    Guid guid;
    guid._bytes = std::bit_cast<ByteArray>(std::array<std::uint32_t, 4>{entropy(), entropy(), entropy(), entropy()});
    // The high half of byte 6 becomes 4, the version, and the top two bits of byte 8 become 10,
    // the variant. The other 122 bits stay random.
    guid._bytes[6] = (guid._bytes[6] & 0x0F) | 0x40;
    guid._bytes[8] = (guid._bytes[8] & 0x3F) | 0x80;
    return guid;
}

Guid Guid::FromBytes(const ByteArray& bytes) {
    Guid guid;
    guid._bytes = SwapGroups(bytes);
    return guid;
}

Guid::ByteArray Guid::ToBytes() const { return SwapGroups(_bytes); }

Guid Guid::Parse(std::string_view text) {
    if (const std::optional<Guid> guid = TryParse(text)) return *guid;
    throw FormatError(fmt::format("'{}' is not a valid identifier.", text));
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = Strings::Trim(text);
    // The comparison also fails on different lengths, so a match guarantees exactly 32 digits and
    // the loop below cannot run past the 16 bytes.
    if (std::ranges::none_of(Forms, [&](const Form& form) { return std::ranges::equal(text, form.Layout, Fits); }))
        return std::nullopt;
    Guid guid;
    std::size_t count = 0;
    for (const char c : text) {
        const int digit = Strings::HexDigitValue(c);
        if (digit < 0) continue;
        // Two digits share a byte, the high one first: '4' then 'f' gives 0x04, then 0x4f. This
        // relies on the bytes starting at zero.
        std::uint8_t& byte = guid._bytes[count++ / 2];
        byte = static_cast<std::uint8_t>(byte << 4 | digit);
    }
    return guid;
}

std::string Guid::ToString(std::string_view format) const {
    const auto form = std::ranges::find(Forms, format.empty() ? "D" : Strings::ToUpper(format), &Form::Name);
    if (form == Forms.end()) throw FormatError(fmt::format("'{}' is not a format for identifiers.", format));
    const std::string digits = fmt::format("{:02x}", fmt::join(_bytes, ""));
    std::string text(form->Layout);
    // Hyphens and brackets stay as the layout has them; only the x places consume digits.
    std::size_t next = 0;
    for (char& c : text)
        if (c == 'x') c = digits[next++];
    return text;
}

std::size_t Guid::Hash() const {
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(_bytes);
    return HashOf(halves[0], halves[1]);
}

}  // namespace Tavo::inline Engine
