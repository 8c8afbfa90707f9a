#pragma once

#include <limits>

#include "engine/scene/frame/Time.h"
#include "game/ads/SDKUtil.h"
#include "game/ads/ab/ABTestSetting.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/pages/UIPageOf.h"

namespace Tavo::Game {

/// A page that offers a rewarded video of its own accord. It decides only whether it may appear now (`CanShow`); the
/// caller then shows it through the controller. The A/B group "RVPopUp" switches it on.
template <class T>
class UIRvPopUpWindow : public UIPageOf<T> {
public:
    float ShowInterval = 0;  ///< Seconds of real time between two showings.
    float LastShowTime = std::numeric_limits<float>::lowest();

    /// Switched on, not on top already, not shown too lately, and a video ready anywhere. While it is switched on,
    /// the video is asked about whatever the rest gives.
    virtual bool CanShow() {
        const auto tests = ABTestSetting::Ins();
        if (!tests || !tests->template GetValue<bool>("RVPopUp", {}, false)) return false;
        const bool isOnTop = static_cast<bool>(this->UI()->Current.template As<T>());
        const bool isRested = static_cast<float>(Time::RealtimeSinceStartup()) - LastShowTime >= ShowInterval;
        const bool isReady = SDKUtil::IsRewardVideoReady();
        return !isOnTop && isRested && isReady;
    }

    void Show(Arguments args) override {
        UIPageOf<T>::Show(args);
        LastShowTime = static_cast<float>(Time::RealtimeSinceStartup());
    }

    static void Describe(TypeBuilder<UIRvPopUpWindow>& type) {
        type.template Base<UIPage>().Field("ShowInterval", &UIRvPopUpWindow::ShowInterval);
    }
};

}  // namespace Tavo::Game
