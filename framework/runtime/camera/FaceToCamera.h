#pragma once

#include "engine/reflect/EnumNames.h"
#include "engine/scene/Script.h"

namespace Tavo::inline Engine {
class Camera;
}

namespace Tavo::Util {

/// Turns its object to face a camera each frame: a billboard.
class FaceToCamera : public Script {
public:
    /// `CameraForward` looks along the camera's view, `SelfForward` away from the camera's position.
    enum class FaceToMode { CameraForward = 1, SelfForward = 2 };
    friend TAVO_ENUM(FaceToMode, CameraForward, SelfForward)

    Ref<Engine::Camera> Camera;  ///< Null for the main camera; with neither, it stays as it is.
    FaceToMode Mode = FaceToMode::CameraForward;

    void OnFrame() override;

    static void Describe(TypeBuilder<FaceToCamera>& type);
};

}  // namespace Tavo::Util
