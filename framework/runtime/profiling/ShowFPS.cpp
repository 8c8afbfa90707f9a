/*
 * Counts frames in OnFrame and draws the resulting rate in OnGui, which is hooked into the GUI
 * passes only while the script is enabled. The two share the rate, which changes once per
 * interval, while the colour moves on at each drawing.
 */
#include "framework/runtime/profiling/ShowFPS.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "engine/base/text/Format.h"
#include "engine/platform/window/Screen.h"
#include "engine/ui/immediate/Gui.h"

namespace Tavo::Test {

void ShowFPS::OnEnabled() { Gui::Passes() += {this, &ShowFPS::OnGui}; }

void ShowFPS::OnDisabled() { Gui::Passes() -= {this, &ShowFPS::OnGui}; }

void ShowFPS::OnFrame() {
    // Unscaled, so slowing or speeding up the game does not distort the rate.
    _timer += Time::UnscaledDeltaTime();
    _frames += 1;
    if (_timer < _updateInterval) return;
    // With 10 frames in 0.25 s the rate is 40. The 0.05 s beyond the interval carries over as 2
    // frames. The timer is reduced last, because both formulas need its full value.
    _fps = _frames / _timer;
    // The frames that fall past the interval count towards the next one.
    _frames = _frames / _timer * (_timer - _updateInterval);
    _timer -= _updateInterval;
}

void ShowFPS::OnGui() {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float k = height / 1080;
    // With the default limits, 42.5 frames per second gives 0.5, halfway between the two colours.
    const float t = std::clamp((_fps - LowFrame) / (TargetFrame - LowFrame), 0.0f, 1.0f);
    // Eases towards the target colour; the clamp makes a frame of 0.2 s or longer land on it
    // instead of overshooting.
    _color =
        Color::Lerp(_color, Color::Lerp(ColorWarning, ColorNormal, t), std::clamp(Time::DeltaTime() * 5, 0.0f, 1.0f));
    const float right = width - (5 * FontSize + 10) * k;
    const float bottom = height - (FontSize + 10) * k;
    switch (Location) {
        case FPSLocType::LeftTop: _showRect = {10 * k, 10 * k, 100 * k, FontSize * k}; break;
        case FPSLocType::LeftBotton: _showRect = {10 * k, bottom, 100 * k, 20 * k}; break;
        case FPSLocType::RightTop: _showRect = {right, 10 * k, 100 * k, FontSize * k}; break;
        case FPSLocType::RightBotton: _showRect = {right, bottom, 100 * k, 20 * k}; break;
    }
    const auto fontSize = static_cast<float>(TruncateTo<int>(FontSize * k));
    // The rectangle clips the text, so it is drawn as wide as the text needs.
    Rect shown = _showRect;
    // At size 32 on a 1080-pixel-high screen, this widens 100 to 192.
    shown.Width = std::max(shown.Width, fontSize * 6);
    shown.Height = std::max(shown.Height, fontSize * 1.3f);
    Gui::ScreenLabel(shown, Format("FPS: {0:F2}", _fps), fontSize, _color);
}

void ShowFPS::Describe(TypeBuilder<ShowFPS>& type) {
    type.Base<Script>()
        .Field("Location", &ShowFPS::Location)
        .Field("TargetFrame", &ShowFPS::TargetFrame)
        .Field("LowFrame", &ShowFPS::LowFrame)
        .Field("FontSize", &ShowFPS::FontSize)
        .Field("ColorNormal", &ShowFPS::ColorNormal)
        .Field("ColorWarning", &ShowFPS::ColorWarning);
}

}  // namespace Tavo::Test
