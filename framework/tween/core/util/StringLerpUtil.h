#pragma once

#include <string>
#include <string_view>

/// Leading parts of a text, counted in 16-bit units. With rich text, tags are not counted, are kept whole, and are
/// closed where the cut leaves them open.
namespace Tavo::Velora::StringLerpUtil {

int GetLength(std::string_view value, bool richTextEnabled);
/// That share of the visible characters, rounded down.
std::string Lerp(std::string_view value, float factor, bool richTextEnabled);
std::string LerpByLength(std::string_view value, int length, bool richTextEnabled);

}  // namespace Tavo::Velora::StringLerpUtil
