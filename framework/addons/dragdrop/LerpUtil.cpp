/*
 * Picks the interpolation by its type; a type with no case of its own jumps straight to the
 * target.
 */
#include "framework/addons/dragdrop/LerpUtil.h"

#include <algorithm>
#include <cmath>

namespace Tavo::DragDrop::LerpUtil {

Vector3 Lerp(LerpType type, Vector3 from, Vector3 to, float factor) {
    switch (type) {
        case LerpType::MoveTowards: return MoveTowards(from, to, factor);
        case LerpType::Linear: return Linear(from, to, factor);
        default: return to;
    }
}

Vector3 Linear(Vector3 from, Vector3 to, float factor) { return from + (to - from) * std::clamp(factor, 0.0f, 1.0f); }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDelta) {
    const Vector3 way = to - from;
    const float squared = way.SqrMagnitude();
    // The zero test stands alone because a negative `maxDelta` skips the other one, and the
    // division below would then be 0 / 0.
    if (squared == 0 || (maxDelta >= 0 && squared <= maxDelta * maxDelta)) return to;
    return from + way / std::sqrt(squared) * maxDelta;
}

}  // namespace Tavo::DragDrop::LerpUtil
