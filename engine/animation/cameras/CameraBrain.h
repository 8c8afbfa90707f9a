#pragma once

#include "engine/animation/cameras/VirtualCamera.h"

namespace Tavo::inline Engine {

enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, Linear = 6 };
TAVO_ENUM(CameraBlendStyle, Cut, EaseInOut, Linear)

struct CameraBlend {
    CameraBlendStyle Style = CameraBlendStyle::EaseInOut;
    float Duration = 2;

    static void Describe(TypeBuilder<CameraBlend>& type);
};

/// Drives its object's camera by the live virtual camera, after the late frame step, and blends when that changes.
class CameraBrain : public Component {
public:
    /// Read when a blend begins.
    CameraBlend DefaultBlend;

    bool IsBlending() const { return _blendTime < _blend.Duration; }

    void OnEnabled() override;
    void OnDisabled() override;
    static void UpdateAll();
    static void Describe(TypeBuilder<CameraBrain>& type);

private:
    void Update(float seconds);
    void BlendTo(Ref<VirtualCamera> next);

    Ref<VirtualCamera> _active;
    /// Goes on following while it is blended away from. Null when the blend left from the middle of another.
    Ref<VirtualCamera> _outgoing;
    CameraPose _from;
    CameraPose _shown;
    CameraBlend _blend{CameraBlendStyle::Cut, 0};
    float _blendTime = 0;
};

}  // namespace Tavo::inline Engine
