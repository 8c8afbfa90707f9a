#pragma once

#include "engine/base/maths/Bounds.h"
#include "engine/render/renderers/MeshFilter.h"

namespace Tavo::Extension::inline MeshFilterExtension {

/// With the children, a box in the world that also holds the object's own position. Without them, the mesh's own box
/// in its own space; then there must be a mesh.
Bounds GetBounds(Ref<MeshFilter> meshFilter, bool includeChildren = true);

}  // namespace Tavo::Extension::inline MeshFilterExtension
