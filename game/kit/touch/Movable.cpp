/*
 * Lets the pointer pick up an object, carry it over the surfaces that a ray hits, and put it down.
 * Each update handles the press, then the release, then the carrying. The static MovingItem is a
 * lock shared by all instances: MouseDown takes it, and MouseUp or disabling gives it back.
 */
#include "game/kit/touch/Movable.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/kit/touch/PointerRay.h"

namespace Tavo::Game {

namespace {

constexpr float RayLength = 100;

}  // namespace

void Movable::OnCreated() {
    SteppedEntity::OnCreated();
    MoveItemLayer = LayerMask::Of(GetSceneObject()->Layer());
}

void Movable::OnDisabled() {
    SteppedEntity::OnDisabled();
    IsMouseDown = false;
    // Without this, an object disabled while it is carried would keep the others from being picked
    // up.
    if (MovingItem == Trans) MovingItem = nullptr;
}

void Movable::UpdateImpl(float) {
    if (!CanMove() || (MovingItem && MovingItem != Trans)) return;
    if (Input::WasPointerPressed()) MouseDown();
    if (Input::WasPointerReleased()) MouseUp();
    // A release in this same update has already cleared both, so the object is not moved again
    // after it is put down.
    if (!IsMouseDown || MovingItem != Trans) return;

    const auto [surface, point] = RayMovableArea();
    if (!surface) return;
    SetPosition(ClampPosition(point + MoveWorldOffset + MoveStartOffset));
    Drag();
}

std::pair<Ref<Transform>, Vector3> Movable::RayMovableArea() {
    return RaycastPointer<Transform>(RayLength, MoveAreaLayer);
}

std::pair<Ref<Transform>, Vector3> Movable::RayMovableItem() {
    return RaycastPointer<Transform>(RayLength, MoveItemLayer);
}

void Movable::MouseDown() {
    if (IsMouseDown || MovingItem) return;
    const Ref<Transform> pressed = RayMovableItem().first;
    // The press may hit a child's collider, but a surface must lie under the pointer too.
    if (!pressed || !pressed->IsChildOf(Trans) || !RayMovableArea().first) return;

    IsMouseDown = true;
    MovingItem = Trans;
    SetLocalScaleValue(MoveScale);
    SetPosition(PointerToWorld(MoveMouseOffset, MoveCameraZOffset) + MoveWorldOffset);
    BeginDrag();
    OnMousePressed();
}

void Movable::MouseUp() {
    if (!IsMouseDown) return;
    const auto [surface, point] = RayMovableArea();
    // Off the surfaces the object lands where it hangs, less the carrying offset: at height 3 with
    // an offset of 1 it comes down to 2, before clamping.
    if (!surface) SetPosition(Position() - MoveWorldOffset);
    SetPosition(ClampPosition(surface ? point + MoveStartOffset : Position()));

    // The lock is released before EndDrag, so its handlers already find the object free.
    MovingItem = nullptr;
    IsMouseDown = false;
    SetLocalScaleValue(1);
    EndDrag();
    OnMouseReleased();
}

void Movable::Describe(TypeBuilder<Movable>& type) {
    type.Base<SteppedEntity>()
        .Field("MoveAreaLayer", &Movable::MoveAreaLayer)
        .Field("MoveCameraZOffset", &Movable::MoveCameraZOffset)
        .Field("MoveMouseOffset", &Movable::MoveMouseOffset)
        .Field("MoveWorldOffset", &Movable::MoveWorldOffset)
        .Field("MoveScale", &Movable::MoveScale);
}

}  // namespace Tavo::Game
