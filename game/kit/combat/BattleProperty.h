#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

/// The combat values of a unit. The first seven are its stats, which copying, resetting and adding touch; `Size`
/// belongs to each record alone.
struct BattleProperty {
    int Hp = 1;
    int Power = 1;  ///< Damage per attack.
    float RunSpeed = 5;
    float RotateSpeed = 10;  ///< How much of the turn toward the target is made in a second.
    float SearchRange = 5;   ///< For searches that a game plugs in.
    float AttackRange = 1;   ///< The gap between the two bodies at which attacking starts.
    float AttackInterval = 1;
    float Size = 1;  ///< Body radius.

    BattleProperty() = default;
    /// With `zeroStats`, every stat starts at 0.
    explicit BattleProperty(bool zeroStats);
    /// The defaults, with the stats of `other`.
    static BattleProperty StatsOf(const BattleProperty& other);

    void Copy(const BattleProperty& other);
    void Reset();
    void AddProperty(const BattleProperty& other);

    static void Describe(TypeBuilder<BattleProperty>& type);
};

}  // namespace Tavo::Game
