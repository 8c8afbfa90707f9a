/*
 * Turns a press and a release that both hit this object's own transform into a click. OnFrame
 * casts a ray at each of the two moments and keeps the hits and times in fields, so that the
 * release can be judged against the press.
 */
#include "game/kit/touch/Clickable.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/kit/touch/PointerRay.h"

namespace Tavo::Game {

namespace {

constexpr float RayLength = 10000;

}  // namespace

void Clickable::OnCreated() {
    EntityBase::OnCreated();
    ClickLayer = LayerMask::Of(GetSceneObject()->Layer());
}

void Clickable::OnFrame() {
    if (Input::WasPointerPressed()) {
        _downRayResult = RayClickableItem();
        _downTime = Time::RealtimeSinceStartup();
    } else if (Input::WasPointerReleased()) {
        _upRayResult = RayClickableItem();
        _upTime = Time::RealtimeSinceStartup();
        // Only the two ends count, so the pointer may leave the object in between. With a limit of
        // 0.25, a press at 10.0 and a release at 10.2 make a click, but a release at 10.3 does
        // not.
        if (_upTime - _downTime <= ClickDuration && _downRayResult.first == Trans && _upRayResult.first == Trans)
            OnClick();
    }
}

std::pair<Ref<Transform>, Vector3> Clickable::RayClickableItem() {
    if (IsPointerOverUiObject()) return {};
    return RaycastPointer<Transform>(RayLength, ClickLayer);
}

void Clickable::OnClick() {
    OnClickEvent.Invoke();
    if (OnClickAction) OnClickAction();
}

void Clickable::Describe(TypeBuilder<Clickable>& type) {
    type.Base<EntityBase>().Field("OnClickEvent", &Clickable::OnClickEvent);
}

}  // namespace Tavo::Game
