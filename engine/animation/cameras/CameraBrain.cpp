/*
 * Moves its object to the pose of the live virtual camera in each update. When the live camera
 * changes, BlendTo notes where the view stood, and Update then mixes from there to the new camera
 * until the blend's time is up.
 */
#include "engine/animation/cameras/CameraBrain.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/frame/EnabledComponents.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {
namespace {

EnabledComponents<CameraBrain> brains;

}  // namespace

void CameraBlend::Describe(TypeBuilder<CameraBlend>& type) {
    type.Field("Style", &CameraBlend::Style).Field("Duration", &CameraBlend::Duration);
}

void CameraBrain::BlendTo(Ref<VirtualCamera> next) {
    // With no camera before this one there is no view to blend from.
    const bool isCut = _active.Identity() == 0 || DefaultBlend.Style == CameraBlendStyle::Cut;
    // Has to be asked before the blend's fields are overwritten. In the middle of a blend the view
    // is at neither camera, so the new blend starts from the fixed pose last shown.
    _outgoing = IsBlending() ? nullptr : _active;
    _from = _shown;
    _active = next;
    _blend = {DefaultBlend.Style, isCut ? 0 : DefaultBlend.Duration};
    _blendTime = 0;
}

void CameraBrain::Update(float seconds) {
    const auto live = VirtualCamera::Live();
    if (!live) return;
    if (live != _active) BlendTo(live);

    _blendTime += seconds;
    _shown = live->Track(seconds);
    // Also keeps a cut's duration of 0 out of the division. At 0.5 s of a 2 s blend, t is 0.25.
    if (IsBlending()) {
        if (_outgoing) _from = _outgoing->Track(seconds);
        const float t = _blendTime / _blend.Duration;
        _shown =
            CameraPose::Lerp(_from, _shown, _blend.Style == CameraBlendStyle::Linear ? t : Mathf::SmoothStep(0, 1, t));
    }

    GetTransform()->SetPosition(_shown.Position);
    GetTransform()->SetRotation(_shown.Rotation);
    if (const auto camera = GetComponent<Camera>()) camera->FieldOfView = _shown.FieldOfView;
}

void CameraBrain::OnEnabled() { brains.Add(*this); }

void CameraBrain::OnDisabled() { brains.Remove(*this); }

void CameraBrain::UpdateAll() {
    brains.ForEach([](CameraBrain& brain) { brain.Update(Time::DeltaTime()); });
}

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
    type.Base<Component>().Field("DefaultBlend", &CameraBrain::DefaultBlend);
}

}  // namespace Tavo::inline Engine
