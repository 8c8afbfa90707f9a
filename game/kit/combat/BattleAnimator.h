#pragma once

#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

class BattleEntity;
class EntityBase;

/// Names and timings of a unit's animations, played on its animator handler.
struct BattleAnimator {
    float AttackDuration = 1;  ///< Seconds that an attack takes.
    float DieDuration = 1;     ///< Seconds before a dead unit leaves.
    std::string IdleClip = "Idle";
    int IdleCount = 0;  ///< With variants, the idle clip is one of "Idle_00", "Idle_01" and so on, chosen each time.
    std::string RunClip = "Run";
    std::string AttackClip = "Attack";
    std::string DieClip = "Die";
    Ref<BattleEntity> Battle;
    Ref<EntityBase> AnimatorHandler;

    bool IsIdle() const;

    void Init(Ref<BattleEntity> battle);
    void Play(std::string name, bool immediately = false);

    static void Describe(TypeBuilder<BattleAnimator>& type);
};

}  // namespace Tavo::Game
