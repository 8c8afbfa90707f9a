#include "engine/base/maths/Vector2Int.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"
#include "engine/base/Numeric.h"

namespace Tavo::inline Engine {

Vector2Int Vector2Int::RoundToInt(const Vector2& v) { return {RoundTo(v.X), RoundTo(v.Y)}; }

Vector2Int Vector2Int::FloorToInt(const Vector2& v) { return {FloorTo(v.X), FloorTo(v.Y)}; }

Vector2Int Vector2Int::CeilToInt(const Vector2& v) { return {CeilTo(v.X), CeilTo(v.Y)}; }

std::size_t Vector2Int::Hash() const { return HashOf(X, Y); }

std::string Vector2Int::ToString() const { return fmt::format("({}, {})", X, Y); }

}  // namespace Tavo::inline Engine
