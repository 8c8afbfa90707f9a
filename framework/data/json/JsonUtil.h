#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/value/Value.h"

/// JsonMapper for callers that must not fail: an error is logged, and the default comes back. Any thread may call it.
namespace Tavo::Data::Json::JsonUtil {

/// Compact, unless `format` lays it out with Format.
std::optional<std::string> ToJson(const Value& obj, bool format = false, std::optional<std::string> defaultJson = {});
std::optional<std::string> ToJson(const std::derived_from<Object> auto& obj, bool format = false,
                                  std::optional<std::string> defaultJson = {}) {
    return ToJson(Value(&obj), format, std::move(defaultJson));
}
/// Compact, in a buffer of the calling thread's that its next call reuses: for a caller that copies the text at once.
std::optional<std::string_view> ToJsonView(const Value& obj);

/// Nothing after an error. Blank text gives null, which is an error only for a type that cannot be null.
std::optional<Value> TryToObject(const Type& type, const std::string& jsonString);

inline Value ToObject(const Type& type, const std::string& jsonString, Value defaultObj = {}) {
    return TryToObject(type, jsonString).value_or(std::move(defaultObj));
}

/// For a class, T is a Shared of it.
template <class T>
T ToObject(const std::string& jsonString, T defaultObj = T()) {
    const std::optional<Value> read = TryToObject(TypeOf<T>(), jsonString);
    return read ? read->As<T>() : std::move(defaultObj);
}

/// Starts a tab-indented line at each name and closing brace of compact JSON, and at each string after a comma.
std::string Format(std::string_view jsonString);

/// Removes the white space outside strings.
std::string MergeOneLine(std::string_view jsonString);

}  // namespace Tavo::Data::Json::JsonUtil
