#include "framework/runtime/camera/FaceToCamera.h"

#include "engine/render/camera/Camera.h"

namespace Tavo::Util {

void FaceToCamera::OnFrame() {
    if (!Camera) Camera = Engine::Camera::Main();
    if (!Camera) return;
    const Ref<Engine::Transform> view = Camera->GetTransform();
    Vector3 direction = Vector3::Forward();
    switch (Mode) {
        case FaceToMode::SelfForward: direction = GetTransform()->Position() - view->Position(); break;
        case FaceToMode::CameraForward: direction = view->Forward(); break;
    }
    GetTransform()->SetRotation(Quaternion::LookRotation(direction, view->Up()));
}

void FaceToCamera::Describe(TypeBuilder<FaceToCamera>& type) {
    type.Base<Script>().Field("Camera", &FaceToCamera::Camera).Field("Mode", &FaceToCamera::Mode);
}

}  // namespace Tavo::Util
