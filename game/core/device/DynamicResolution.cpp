/*
 * Fits the authored sizes to the screen at creation, then samples the frame rate once per check
 * interval and moves along the list, to a higher index for a cheaper size and a lower one for a
 * better size. The target frame rate and the first size are set even when the sampling is not
 * active.
 */
#include "game/core/device/DynamicResolution.h"

#include <algorithm>

#include "engine/base/Logger.h"
#include "engine/base/Numeric.h"
#include "engine/base/text/Format.h"
#include "engine/platform/window/Screen.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Graphics.h"
#include "framework/addons/markup/MarkupExtension.h"

namespace Tavo::Game {

namespace {

// The rate of the latest frame alone, not an average: a frame of 0.02 seconds gives 50.
float LastFrameRate() { return 1 / Time::UnscaledDeltaTime(); }

}  // namespace

void DynamicResolution::OnCreated() {
    EntityBaseOf::OnCreated();
    if (AutoRun) Active = true;
    Window::SetTargetFrameRate(TargetFps);

    _screenResolution = {Screen::Width(), Screen::Height()};
    // The width stays and the height follows the screen, so on a 1080 x 2400 screen 900 x 1600
    // becomes 900 x 2000, and both scale factors are equal.
    for (Vector2Int& size : DesignResolution)
        size.Y = RoundTo(static_cast<float>(size.X) / Screen::Size().X * Screen::Size().Y);
    // The index starts at -1, so this first call is not taken for a repeat.
    SetResolution(0);
}

void DynamicResolution::OnFrame() {
    if (!Active) return;
    _checkTimer += Time::UnscaledDeltaTime();
    if (_checkTimer < CheckInterval) return;
    _checkTimer = 0;

    const float fps = LastFrameRate();
    // With the defaults a rate of 55 or less steps down, and one between 55 and 60 keeps the size.
    if (fps <= TargetFps - TriggerDiff) SetResolution(_currentRenderIndex + 1);
    // In the frame's own terms, since 1 / (1 / 60.0f) is just below 60.
    if (AllowUpgradeResolution && Time::UnscaledDeltaTime() <= 1.0f / TargetFps) SetResolution(_currentRenderIndex - 1);
}

void DynamicResolution::SetResolution(int index) {
    index = std::max(0, std::min(index, DesignResolution.Count() - 1));
    // A step past either end is clamped to the current index and stops here, without setting the
    // scale or logging again.
    if (index == _currentRenderIndex) return;

    const Vector2Int size = DesignResolution[index];
    _currentRenderIndex = index;
    Graphics::SetRenderScale(static_cast<float>(size.X) / _screenResolution.X,
                             static_cast<float>(size.Y) / _screenResolution.Y);
    Logger::Info(UI::Markup::MarkupExtension::ToMarkup("[Dynamic Resolution] ", Color::Cyan()) +
                 Format("{0}x{1}/t Fps : {2}", size.X, size.Y, LastFrameRate()));
}

void DynamicResolution::Describe(TypeBuilder<DynamicResolution>& type) {
    type.Base<EntityBase>()
        .Field("TargetFps", &DynamicResolution::TargetFps)
        .Field("CheckInterval", &DynamicResolution::CheckInterval)
        .Field("TriggerDiff", &DynamicResolution::TriggerDiff)
        .Field("AllowUpgradeResolution", &DynamicResolution::AllowUpgradeResolution)
        .Field("AutoRun", &DynamicResolution::AutoRun)
        .Field("DesignResolution", &DynamicResolution::DesignResolution);
}

}  // namespace Tavo::Game
