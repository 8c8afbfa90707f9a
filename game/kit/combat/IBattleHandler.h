#pragma once

#include "engine/base/object/Ref.h"

namespace Tavo::Game {

class BattleEntity;

/// What a game hears of one unit's fighting.
class IBattleHandler {
public:
    virtual ~IBattleHandler() = default;

    /// False calls the attack off; its animation still plays.
    virtual bool OnBeforeAttack(Ref<BattleEntity> target) = 0;
    /// After the attack's animation time.
    virtual void OnAfterAttack(Ref<BattleEntity> target) = 0;
    virtual void OnHit(Ref<BattleEntity> other, int power) = 0;
    virtual void OnDie() = 0;
};

}  // namespace Tavo::Game
