/*
 * Formats errors as class name and message, and throws the errors for null references and bad
 * indexes.
 */
#include "engine/base/Error.h"

#include <fmt/format.h>

#include "engine/base/ClassName.h"

namespace Tavo::inline Engine {

std::string ToString(const std::exception& error) {
    // The typeid of a reference gives the class actually thrown. The temporary full name lives
    // until format returns, so the view into it holds.
    return fmt::format("{}: {}", ShortClassName(FullClassName(typeid(error))), error.what());
}

std::string ToString(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
        return {};
    } catch (const std::exception& caught) {
        return ToString(caught);
    }
}

void ThrowNullReference() { throw NullReferenceError(); }

void ThrowBadIndex(long long index, long long count) {
    throw OutOfRangeError(fmt::format("Index {} is outside a collection of {}.", index, count));
}

}  // namespace Tavo::inline Engine
