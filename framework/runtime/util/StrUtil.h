#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/value/Value.h"

namespace Tavo::Util::StrUtil {

/// Whether there is more to it than white space.
bool IsValid(std::string_view str);

inline bool Equals(std::optional<std::string_view> str1, std::optional<std::string_view> str2) { return str1 == str2; }

/// Reads each piece in the current culture. One that is no number, such as an empty one, raises FormatError.
List<int> SplitToInt(std::string_view str, char split);
List<float> SplitToFloat(std::string_view str, char split);

std::string ArrayToString(const List<Value>& array, std::string_view split = {});

/// To and from the full-width forms that Chinese text uses for ASCII.
std::string ToSBC(std::string_view input);
std::string ToDBC(std::string_view input);

}  // namespace Tavo::Util::StrUtil
