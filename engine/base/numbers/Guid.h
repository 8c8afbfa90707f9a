#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavo::inline Engine {

/// A 128-bit identifier. The default one is all zeros.
class Guid {
public:
    using ByteArray = std::array<std::uint8_t, 16>;

    /// A random (version 4) identifier from the system's entropy, whatever the game's random seed.
    static Guid NewGuid();

    /// In the byte form the first three groups are little-endian.
    static Guid FromBytes(const ByteArray& bytes);
    ByteArray ToBytes() const;

    /// Reads any of the forms that ToString writes, in either case. Raises FormatError.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    /// Lower-case digits: "D" (the default) with hyphens, "N" without, "B" in braces, "P" in parentheses.
    std::string ToString(std::string_view format = {}) const;

    auto operator<=>(const Guid&) const = default;
    std::size_t Hash() const;

private:
    ByteArray _bytes{};  ///< In the order of the text.
};

}  // namespace Tavo::inline Engine
