#pragma once

#include <exception>
#include <string>

#include "engine/base/Error.h"
#include "framework/data/json/text/ParserToken.h"

namespace Tavo::Data::Json {

/// Malformed text, a write that would give malformed text, or a value that does not fit its target.
class JsonException : public Error {
public:
    JsonException();
    explicit JsonException(const std::string& message, std::exception_ptr inner = nullptr);
    /// A token that the grammar does not allow where it stands.
    explicit JsonException(ParserToken token, std::exception_ptr inner = nullptr);
    /// A character that starts or continues no token; -1 is the end of the input.
    explicit JsonException(int character, std::exception_ptr inner = nullptr);

    /// The error that caused this one, or null.
    const std::exception_ptr& InnerException() const { return _inner; }

private:
    std::exception_ptr _inner;
};

}  // namespace Tavo::Data::Json
