/*
 * Casts a ray each late frame from the gun's `ShootPoint` and moves this element to the hit,
 * converted to anchored coordinates.
 */
#include "game/kit/combat/UIShootPoint.h"

#include "engine/ui/RectTransform.h"
#include "framework/runtime/physics/PhysicsUtil.h"
#include "game/kit/combat/Shooter.h"

namespace Tavo::Game {

void UIShootPoint::OnLateFrame() {
    UIBase::OnLateFrame();
    // With no gun set, it returns before touching `Rect`, so the marker is not recentred as it is
    // on a miss.
    if (!Shooter) return;
    RaycastHit hit;
    const bool isHit = Physical::PhysicsUtil::Raycast(Shooter->ShootPoint->Position(), Shooter->GetShootDirection(),
                                                      hit, 1000, ShootLayer);
    Rect->SetAnchoredPosition(isHit ? Vector2(WorldToUIAnchoredPosition(hit.Point).XY()) : Vector2());
}

void UIShootPoint::Describe(TypeBuilder<UIShootPoint>& type) {
    type.Base<UIBase>().Field("ShootLayer", &UIShootPoint::ShootLayer).Field("Shooter", &UIShootPoint::Shooter);
}

}  // namespace Tavo::Game
