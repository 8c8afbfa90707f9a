#pragma once

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "framework/tween/core/players/VeloraPlayer.h"
#include "tests/framework/tween/TweenTest.h"

namespace Tavo::Testing {

class AuthoredTweenTest : public TweenTest {
protected:
    /// A copy of a template with one component, and a player that has begun a second of these tweeners.
    Ref<Velora::VeloraPlayer> Author(std::string_view component, std::string_view tweeners,
                                     Ref<Transform> parent = nullptr) {
        const std::string name = fmt::format("Authored{}", ++_templateCount);
        WriteAsset(name + ".template.yaml",
                   fmt::format("Components:\n  {}\n  VeloraPlayer: {{ Animation: {{ AutoPlay: Enable, "
                               "PrepareSampleMode: None, TweenerList: [{}] }} }}\n",
                               component, tweeners));
        return Instantiate(Resources::Load<Velora::VeloraPlayer>(name), parent);
    }

    /// Plays half a second, and stops everything there. One more frame lets bodies follow.
    void StopHalfway() {
        RunQuarters(2);
        Velora::StopAll();
        RunQuarters();
    }

private:
    int _templateCount = 0;
};

}  // namespace Tavo::Testing
