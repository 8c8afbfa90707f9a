#pragma once

#include <optional>

#include "engine/base/maths/LayerMask.h"
#include "engine/base/maths/Vector3.h"
#include "engine/base/object/Object.h"
#include "engine/base/object/Ref.h"

namespace Tavo::inline Engine {
struct RaycastHit;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class EntityBase;

/// Scores one direction around an entity: the higher, the better it is to go that way.
class Detector : public Object {
public:
    float Weight = 1;

    /// The score times `Weight`.
    virtual float GetValue(Ref<EntityBase> handler, Vector3 direction);
    virtual float GetValueImpl(Ref<EntityBase> handler, Vector3 direction) = 0;

    static void Describe(TypeBuilder<Detector>& type);
};

/// Scores a direction by what a ray from the entity's position finds along it.
class RayDetector : public Detector {
public:
    Engine::LayerMask Layer;
    float CheckDistance = 10;

    float GetValueImpl(Ref<EntityBase> handler, Vector3 direction) override;
    /// `hit` is empty when the ray met nothing within `CheckDistance`.
    virtual float GetValueWithRay(Ref<EntityBase> handler, Vector3 direction, const std::optional<RaycastHit>& hit) = 0;

    static void Describe(TypeBuilder<RayDetector>& type);
};

/// From 0 against an obstacle to 1 where there is none within reach.
class ObstacleDetector : public RayDetector {
public:
    float GetValueWithRay(Ref<EntityBase> handler, Vector3 direction, const std::optional<RaycastHit>& hit) override;

    static void Describe(TypeBuilder<ObstacleDetector>& type);
};

/// 0 where the path is out of reach; otherwise from 1 straight ahead down to 0 straight behind.
class PathDetector : public RayDetector {
public:
    float GetValueWithRay(Ref<EntityBase> handler, Vector3 direction, const std::optional<RaycastHit>& hit) override;

    static void Describe(TypeBuilder<PathDetector>& type);
};

}  // namespace Tavo::Game
