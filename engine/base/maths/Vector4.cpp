#include "engine/base/maths/Vector4.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

std::size_t Vector4::Hash() const { return HashOf(X, Y, Z, W); }

std::string Vector4::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", X, Y, Z, W); }

}  // namespace Tavo::inline Engine
