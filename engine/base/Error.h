#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Tavo::inline Engine {

/// The root of everything that our code throws. The engine catches these at each step, routine and callback.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

struct ArgumentError : Error {
    explicit ArgumentError(const std::string& message = "The argument is not valid.") : Error(message) {}
};

/// A bad index, or an argument outside its range.
struct OutOfRangeError : ArgumentError {
    explicit OutOfRangeError(const std::string& message = "The value is out of range.") : ArgumentError(message) {}
};

struct NullReferenceError : Error {
    explicit NullReferenceError(const std::string& message = "The reference is null.") : Error(message) {}
};

struct InvalidCastError : Error {
    explicit InvalidCastError(const std::string& message = "The cast is not valid.") : Error(message) {}
};

struct FormatError : Error {
    explicit FormatError(const std::string& message = "The text is not in a valid format.") : Error(message) {}
};

struct OverflowError : Error {
    explicit OverflowError(const std::string& message = "The value is too large or too small.") : Error(message) {}
};

struct MissingKeyError : Error {
    explicit MissingKeyError(const std::string& message = "The key is not present.") : Error(message) {}
};

struct InvalidOperationError : Error {
    explicit InvalidOperationError(const std::string& message = "The operation is not valid.") : Error(message) {}
};

struct IOError : Error {
    explicit IOError(const std::string& message) : Error(message) {}
};

/// The full text of an error, for logs: "FormatError: The text is not in a valid format."
std::string ToString(const std::exception& error);
std::string ToString(const std::exception_ptr& error);

// Out of line, so that the checks in handles and containers stay small.
[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowBadIndex(long long index, long long count);

}  // namespace Tavo::inline Engine
