#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Tavo::inline Engine {

/// Makes one side of its rectangle follow the other.
class AspectRatioFitter : public LayoutController {
public:
    /// Width over height.
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float value) { Change(_aspectRatio, value); }
    RectAxis FittedAxis() const { return _fittedAxis; }
    void SetFittedAxis(RectAxis value) { Change(_fittedAxis, value); }

    static void Describe(TypeBuilder<AspectRatioFitter>& type);

private:
    void Arrange(RectAxis axis) override;

    float _aspectRatio = 1;
    RectAxis _fittedAxis = RectAxis::Vertical;
};

}  // namespace Tavo::inline Engine
