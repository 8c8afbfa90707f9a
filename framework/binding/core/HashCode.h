#pragma once

#include <cstdint>

#include "engine/base/maths/Color.h"
#include "engine/base/value/Value.h"

/// The 32-bit hashes by which a source tells that its value has changed. Null hashes to 0, and so do false, 0 and
/// both zeros, so a first value among those is never broadcast by a first poll.
namespace Tavo::DataBinding::HashCode {

inline std::int32_t Of(bool value) { return value ? 1 : 0; }
inline std::int32_t Of(std::int32_t value) { return value; }
/// The bit pattern; every NaN gives that of positive infinity.
std::int32_t Of(float value);
std::int32_t Of(const Color& value);
/// Numbers, colours and text as above, an object by identity, anything else by its type's own hash.
std::int32_t Of(const Value& value);

}  // namespace Tavo::DataBinding::HashCode
