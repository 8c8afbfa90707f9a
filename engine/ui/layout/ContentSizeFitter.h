#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Tavo::inline Engine {

/// Gives its rectangle the size that its content prefers.
class ContentSizeFitter : public LayoutController {
public:
    bool FitWidth() const { return _fitsWidth; }
    void SetFitWidth(bool value) { Change(_fitsWidth, value); }
    bool FitHeight() const { return _fitsHeight; }
    void SetFitHeight(bool value) { Change(_fitsHeight, value); }

    static void Describe(TypeBuilder<ContentSizeFitter>& type);

private:
    void Arrange(RectAxis axis) override;

    bool _fitsWidth = false;
    bool _fitsHeight = false;
};

}  // namespace Tavo::inline Engine
