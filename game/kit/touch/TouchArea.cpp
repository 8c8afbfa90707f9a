/*
 * Drives a touch by casting a ray in each frame while the pointer is held: a hit on the target
 * starts or continues the touch, and no hit ends it. The hit is stored before TouchStart and
 * Touching run, because overrides read it from the fields.
 */
#include "game/kit/touch/TouchArea.h"

#include "engine/physics/3d/Collider.h"
#include "engine/platform/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/camera/Camera.h"

namespace Tavo::Game {

void TouchArea::OnFrame() {
    const auto hit = Input::IsPointerHeld() ? HitOnTarget() : std::nullopt;
    if (!hit) {
        if (IsTouching) TouchEnd();
        return;
    }

    CurrentRayCastHit = *hit;
    CurrentTouchPos = hit->Point;
    if (!IsTouching) TouchStart();
    // TouchStart leaves this false when CanTouch refuses; the start is then tried again in the
    // next frame.
    if (IsTouching) Touching(hit->Point);
}

std::optional<RaycastHit> TouchArea::HitOnTarget() const {
    const Ray ray = MainCamera()->ScreenPointToRay(Input::PointerPosition() + TouchOffset.XY());
    const auto hit = Physics::Raycast(ray, CheckDistance, TouchLayer);
    if (!hit || hit->Collider->GetSceneObject() != TargetObject) return std::nullopt;
    // Sliding onto the interface with the finger down therefore ends a running touch as well.
    return BlockWithUI && IsPointerOverUiObject() ? std::nullopt : hit;
}

void TouchArea::Describe(TypeBuilder<TouchArea>& type) {
    type.Base<Touchable>()
        .Field("TargetObject", &TouchArea::TargetObject)
        .Field("TouchLayer", &TouchArea::TouchLayer)
        .Field("CheckDistance", &TouchArea::CheckDistance)
        .Field("TouchOffset", &TouchArea::TouchOffset)
        .Field("BlockWithUI", &TouchArea::BlockWithUI);
}

}  // namespace Tavo::Game
