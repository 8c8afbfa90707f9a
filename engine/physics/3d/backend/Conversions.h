#pragma once

// Bullet's arithmetic is the same in either handedness, so nothing is mirrored.

#include <btBulletDynamicsCommon.h>

#include "engine/base/maths/Quaternion.h"

namespace Tavo::inline Engine {

/// Nothing is simulated or found further than this from the origin.
inline constexpr float WorldReach = 1e5f;

/// False for what is not a number, or is out of reach.
inline bool IsSane(const Vector3& v) {
    return std::abs(v.X) <= WorldReach && std::abs(v.Y) <= WorldReach && std::abs(v.Z) <= WorldReach;
}

inline btVector3 ToBullet(const Vector3& v) { return {v.X, v.Y, v.Z}; }
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform({rotation.X, rotation.Y, rotation.Z, rotation.W}, ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace Tavo::inline Engine
