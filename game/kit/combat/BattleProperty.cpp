/*
 * Handles the seven stats of a unit or a piece of equipment field by field, so that Size stays out
 * of it; a new stat has to be entered in Copy, Reset, AddProperty and Describe alike.
 */
#include "game/kit/combat/BattleProperty.h"

namespace Tavo::Game {

BattleProperty::BattleProperty(bool zeroStats) {
    if (zeroStats) Reset();
}

BattleProperty BattleProperty::StatsOf(const BattleProperty& other) {
    // Differs from a plain copy in Size: from a record of size 3 the result still has the default
    // 1.
    BattleProperty property;
    property.Copy(other);
    return property;
}

void BattleProperty::Copy(const BattleProperty& other) {
    Hp = other.Hp;
    Power = other.Power;
    RunSpeed = other.RunSpeed;
    RotateSpeed = other.RotateSpeed;
    SearchRange = other.SearchRange;
    AttackRange = other.AttackRange;
    AttackInterval = other.AttackInterval;
}

void BattleProperty::Reset() {
    Hp = Power = 0;
    RunSpeed = RotateSpeed = SearchRange = AttackRange = AttackInterval = 0;
}

void BattleProperty::AddProperty(const BattleProperty& other) {
    // Plain sums without limits, so negative values work as penalties, and a positive
    // AttackInterval makes its wearer attack more slowly.
    Hp += other.Hp;
    Power += other.Power;
    RunSpeed += other.RunSpeed;
    RotateSpeed += other.RotateSpeed;
    SearchRange += other.SearchRange;
    AttackRange += other.AttackRange;
    AttackInterval += other.AttackInterval;
}

void BattleProperty::Describe(TypeBuilder<BattleProperty>& type) {
    type.Field("Hp", &BattleProperty::Hp)
        .Field("Power", &BattleProperty::Power)
        .Field("RunSpeed", &BattleProperty::RunSpeed)
        .Field("RotateSpeed", &BattleProperty::RotateSpeed)
        .Field("SearchRange", &BattleProperty::SearchRange)
        .Field("AttackRange", &BattleProperty::AttackRange)
        .Field("AttackInterval", &BattleProperty::AttackInterval)
        .Field("Size", &BattleProperty::Size);
}

}  // namespace Tavo::Game
