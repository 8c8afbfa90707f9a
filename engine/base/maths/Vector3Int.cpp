#include "engine/base/maths/Vector3Int.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"
#include "engine/base/Numeric.h"

namespace Tavo::inline Engine {

Vector3Int Vector3Int::RoundToInt(const Vector3& v) { return {RoundTo(v.X), RoundTo(v.Y), RoundTo(v.Z)}; }

Vector3Int Vector3Int::FloorToInt(const Vector3& v) { return {FloorTo(v.X), FloorTo(v.Y), FloorTo(v.Z)}; }

std::size_t Vector3Int::Hash() const { return HashOf(X, Y, Z); }

std::string Vector3Int::ToString() const { return fmt::format("({}, {}, {})", X, Y, Z); }

}  // namespace Tavo::inline Engine
