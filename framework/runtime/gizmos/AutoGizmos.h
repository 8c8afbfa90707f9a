#pragma once

#include "engine/base/maths/Color.h"
#include "engine/scene/Script.h"

namespace Tavo::inline Engine {
class BoxCollider;
class BoxCollider2D;
class Camera;
class CapsuleCollider;
class CircleCollider2D;
class MeshCollider;
class SphereCollider;
}  // namespace Tavo::inline Engine

namespace Tavo::Render {

/// Outlines of its object's colliders, for an editor to draw; the game only keeps the settings.
class AutoGizmos : public Script {
public:
    Engine::Color Color = {0, 1, 0, 1};
    bool IsWire = true;
    bool IsWireFill = true;
    Ref<Engine::BoxCollider2D> BoxCollider2D;
    Ref<Engine::CircleCollider2D> CircleCollider2D;
    Ref<Engine::BoxCollider> BoxCollider;
    Ref<Engine::SphereCollider> SphereCollider;
    Ref<Engine::MeshCollider> MeshCollider;
    Ref<Engine::CapsuleCollider> CapsuleCollider;
    Ref<Engine::Camera> Camera;
    float WireFillAlpha = 0.15f;

    static void Describe(TypeBuilder<AutoGizmos>& type);
};

}  // namespace Tavo::Render
