#pragma once

#include "engine/render/mesh/Geometry.h"
#include "engine/render/model/ModelPart.h"

namespace Tavo::inline Engine {

/// All of a part's copies as vertex-coloured triangles. The same part always gives the same geometry.
///
/// Throws ArgumentError for a bad primitive, and for a model too large to be meant.
Geometry BakeModel(const ModelPart& root);

}  // namespace Tavo::inline Engine
