/*
 * Turns ray casts into weighted scores for directions. GetValue scales the raw score from
 * GetValueImpl, which RayDetector answers with a single cast whose result goes to GetValueWithRay,
 * so another ray-based score needs to override just that last step.
 */
#include "game/kit/navigation/Detector.h"

#include "engine/physics/3d/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

float Detector::GetValue(Ref<EntityBase> handler, Vector3 direction) {
    return GetValueImpl(handler, direction) * Weight;
}

void Detector::Describe(TypeBuilder<Detector>& type) { type.Base<Object>().Field("Weight", &Detector::Weight); }

float RayDetector::GetValueImpl(Ref<EntityBase> handler, Vector3 direction) {
    return GetValueWithRay(handler, direction,
                           Physics::Raycast({handler->Position(), direction}, CheckDistance, Layer));
}

void RayDetector::Describe(TypeBuilder<RayDetector>& type) {
    type.Base<Detector>().Field("Layer", &RayDetector::Layer).Field("CheckDistance", &RayDetector::CheckDistance);
}

float ObstacleDetector::GetValueWithRay(Ref<EntityBase> handler, Vector3, const std::optional<RaycastHit>& hit) {
    // With a CheckDistance of 10, a hit 4 away scores 0.4.
    return hit ? Vector3::Distance(handler->Position(), hit->Point) / CheckDistance : 1;
}

void ObstacleDetector::Describe(TypeBuilder<ObstacleDetector>& type) { type.Base<RayDetector>(); }

float PathDetector::GetValueWithRay(Ref<EntityBase> handler, Vector3 direction, const std::optional<RaycastHit>& hit) {
    if (!hit) return 0;
    // The angle runs from 0 to 180 degrees, so a direction 45 degrees off the entity's forward
    // scores 0.75 and one at 90 degrees 0.5.
    return Mathf::Clamp01(1 - Vector3::Angle(direction, handler->Forward()) / 180);
}

void PathDetector::Describe(TypeBuilder<PathDetector>& type) { type.Base<RayDetector>(); }

}  // namespace Tavo::Game
