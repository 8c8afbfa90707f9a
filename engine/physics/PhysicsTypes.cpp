/*
 * Makes the physics types known to reflection, and subscribes one step of each world to the
 * frame's simulation stage.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/2d/ColliderShapes2D.h"
#include "engine/physics/2d/backend/World2D.h"
#include "engine/physics/3d/ColliderShapes.h"
#include "engine/physics/3d/backend/World.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/frame/Frame.h"

namespace Tavo::inline Engine {

void RegisterPhysicsTypes() {
    Registry::Register<PhysicsSettings, Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
                       Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D>();
}

void StartPhysics() {
    // The world is looked up inside the callback, so subscribing does not ask for it yet. The 3D
    // world is subscribed first.
    Frame::Subscribe(FrameStage::Simulation, [] { World::Get().Step(); });
    Frame::Subscribe(FrameStage::Simulation, [] { World2D::Get().Step(); });
}

}  // namespace Tavo::inline Engine
