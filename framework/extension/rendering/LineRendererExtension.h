#pragma once

#include "engine/render/renderers/LineRenderer.h"

namespace Tavo::Extension::inline LineRendererExtension {

inline void SetPath(Ref<LineRenderer> line, List<Vector3> pointList) { line->Positions = std::move(pointList); }
template <std::ranges::range TPoints>
void SetPath(Ref<LineRenderer> line, const TPoints& pointList) {
    line->Positions = List<Vector3>(std::begin(pointList), std::end(pointList));
}
inline void Clear(Ref<LineRenderer> line) { line->Positions.Clear(); }

}  // namespace Tavo::Extension::inline LineRendererExtension
