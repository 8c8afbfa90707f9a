/*
 * Builds the messages of JSON errors; the other constructors delegate to the one that takes a
 * message and an inner error, which alone sets the base and _inner.
 */
#include "framework/data/json/JsonException.h"

#include <fmt/format.h>

#include "engine/base/text/Utf16.h"

namespace Tavo::Data::Json {

JsonException::JsonException() : JsonException("The JSON operation failed.") {}

JsonException::JsonException(const std::string& message, std::exception_ptr inner)
    : Error(message), _inner(std::move(inner)) {}

JsonException::JsonException(ParserToken token, std::exception_ptr inner)
    : JsonException(fmt::format("Invalid token '{}' in input string", ToString(token)), std::move(inner)) {}

// A negative number is no code point, so U+FFFF stands in for it; 65 shows as 'A'.
JsonException::JsonException(int character, std::exception_ptr inner)
    : JsonException(fmt::format("Invalid character '{}' in input string",
                                ToUtf8(character < 0 ? U'\uFFFF' : static_cast<char32_t>(character))),
                    std::move(inner)) {}

}  // namespace Tavo::Data::Json
