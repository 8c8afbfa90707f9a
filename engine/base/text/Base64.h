#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes/Bytes.h"

namespace Tavo::inline Engine::Base64 {

/// The standard alphabet, padded, on one line.
std::string Encode(ByteSpan bytes);

/// Skips spaces, tabs and line ends. Any other stray character, or wrong padding, raises FormatError.
Bytes Decode(std::string_view text);
std::optional<Bytes> TryDecode(std::string_view text);

}  // namespace Tavo::inline Engine::Base64
