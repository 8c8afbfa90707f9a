#pragma once

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Rect.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Script.h"

namespace Tavo::Test {

enum class FPSLocType { LeftTop = 0, LeftBotton = 1, RightTop = 2, RightBotton = 3 };
TAVO_ENUM(FPSLocType, LeftTop, LeftBotton, RightTop, RightBotton)

/// Shows the frame rate in a screen corner, fading from the warning colour at `LowFrame` to the normal one at
/// `TargetFrame`. Sizes are for a 1080-pixel-high screen and scale with it.
class ShowFPS : public Script {
public:
    FPSLocType Location = FPSLocType::LeftTop;
    float TargetFrame = 60;
    float LowFrame = 25;
    float FontSize = 32;
    Color ColorNormal = {0, 1, 0, 1};
    Color ColorWarning = {1, 0, 0, 1};

    /// Frames per second over the last fifth of a second.
    float Fps() const { return _fps; }
    /// What the label is drawn in now.
    Color TextColor() const { return _color; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<ShowFPS>& type);

private:
    void OnGui();

    float _updateInterval = 0.2f;
    float _timer = 0;
    float _frames = 0;
    float _fps = 0;
    Color _color = Color::White();
    Rect _showRect;
};

}  // namespace Tavo::Test
