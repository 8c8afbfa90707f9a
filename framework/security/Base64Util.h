#pragma once

#include <string>
#include <string_view>

#include "engine/base/text/Base64.h"

namespace Tavo::Security::Base64Util {

// Works on the text's bytes, not its characters: three bytes become four digits, so "abc" gives
// "YWJj".
inline std::string Encode(std::string_view text) { return Base64::Encode(BytesOf(text)); }
/// Throws FormatError.
inline std::string Decode(std::string_view text) { return TextOf(Base64::Decode(text)); }

}  // namespace Tavo::Security::Base64Util
