#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo::inline Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// The text's own bytes, which are UTF-8.
inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// The bytes as they stand, unchecked. `Encoding` decodes bytes that may not be valid UTF-8.
inline std::string TextOf(ByteSpan bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace Tavo::inline Engine
