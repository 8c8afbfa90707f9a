#pragma once

#include "engine/base/maths/LayerMask.h"
#include "game/ui/UIBase.h"

namespace Tavo::Game {

class Shooter;

/// A marker on the interface over the spot where a gun's line of fire meets `ShootLayer`, or at the centre when it
/// meets nothing within 1000 units.
class UIShootPoint : public UIBase {
public:
    LayerMask ShootLayer;
    Ref<Game::Shooter> Shooter;

    using UIBase::Init;
    void Init(Ref<Game::Shooter> shooter) { Shooter = shooter; }
    void OnLateFrame() override;

    static void Describe(TypeBuilder<UIShootPoint>& type);
};

}  // namespace Tavo::Game
