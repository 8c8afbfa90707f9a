#pragma once

// Composite formats, for patterns that designers write: "{0:F2} of {1,3}". For the code's own messages, use fmt.

#include <array>
#include <string>
#include <string_view>

#include "engine/base/text/Culture.h"
#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

/// One value's text. Numbers, dates, time spans and identifiers read `format`, and enumerations know "D" and "X";
/// everything else ignores it.
std::string FormatValue(const Value& value, std::string_view format = {},
                        const Culture& culture = Culture::Invariant());

/// Replaces each `{index[,width][:format]}` with that argument's text, aligned right or, for a negative width, left.
/// "{{" and "}}" stand for braces. A malformed item, or one without its argument, raises FormatError.
std::string FormatArguments(std::string_view format, Arguments arguments,
                            const Culture& culture = Culture::Invariant());

template <class... T>
std::string Format(const Culture& culture, std::string_view format, const T&... arguments) {
    return FormatArguments(format, std::array<Value, sizeof...(T)>{Value(arguments)...}, culture);
}

template <class... T>
std::string Format(std::string_view format, const T&... arguments) {
    return Engine::Format(Culture::Invariant(), format, arguments...);
}

}  // namespace Tavo::inline Engine
