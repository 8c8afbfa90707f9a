/*
 * Hashes and prints a key from the four fields that its equality compares, so a new field belongs
 * in both methods.
 */
#include "engine/base/maths/Keyframe.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

std::size_t Keyframe::Hash() const { return HashOf(Time, Value, InTangent, OutTangent); }

std::string Keyframe::ToString() const {
    return fmt::format("(time:{}, value:{}, in:{}, out:{})", Time, Value, InTangent, OutTangent);
}

}  // namespace Tavo::inline Engine
