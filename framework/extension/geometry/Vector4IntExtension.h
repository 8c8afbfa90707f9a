#pragma once

#include "engine/base/maths/Vector4.h"

/// For the vector of four floats, despite the name.
namespace Tavo::Extension::inline Vector4IntExtension {

inline bool IsNaN(const Vector4& v) { return std::isnan(v.SqrMagnitude()); }

}  // namespace Tavo::Extension::inline Vector4IntExtension
