#pragma once

#include <string_view>

#include "engine/base/value/Value.h"

namespace Tavo::Game {

namespace ValueConvertor {

/// A table's cell as a value of that type; null for an empty cell and for a type that tables cannot hold.
///
/// An enumeration is written as its number, a colour as in HTML, a Vector3 as "(1 2 3)", and an asset or a template as
/// its path. A bad number, and a vector of fewer than three, throw.
Value Convert(std::string_view value, const Type* type);

}  // namespace ValueConvertor

}  // namespace Tavo::Game
