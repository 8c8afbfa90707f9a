#pragma once

namespace Tavo::Velora::TypeCaches {

/// The members that a property tweener may name: instance (4) and static (8), public (16) and not (32).
inline constexpr int DefaultBindingFlags = 4 | 8 | 16 | 32;

}  // namespace Tavo::Velora::TypeCaches
