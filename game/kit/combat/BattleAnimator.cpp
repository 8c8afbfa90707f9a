/*
 * Passes a unit's clip requests on to whichever entity carries the animator; Init picks that
 * entity, so it has to run before Play or IsIdle.
 */
#include "game/kit/combat/BattleAnimator.h"

#include <fmt/format.h>

#include "framework/runtime/util/RandUtil.h"
#include "game/kit/combat/BattleEntity.h"

namespace Tavo::Game {

// A prefix test, so with the default IdleClip a variant such as "Idle_01" counts as idle too.
bool BattleAnimator::IsIdle() const { return AnimatorHandler->CurrentAnimationClip.starts_with(IdleClip); }

void BattleAnimator::Init(Ref<BattleEntity> battle) {
    Battle = battle;
    AnimatorHandler = battle->AnimatorHandler ? battle->AnimatorHandler : Ref<EntityBase>(battle);
}

void BattleAnimator::Play(std::string name, bool immediately) {
    // Only a request for IdleClip is swapped for a variant; the number is padded to two digits, so
    // 3 gives "Idle_03".
    if (name == IdleClip && IdleCount > 0) name = fmt::format("Idle_{:02}", Util::RandUtil::RandInt(0, IdleCount));
    AnimatorHandler->Play(name, immediately);
}

void BattleAnimator::Describe(TypeBuilder<BattleAnimator>& type) {
    type.Field("AttackDuration", &BattleAnimator::AttackDuration)
        .Field("DieDuration", &BattleAnimator::DieDuration)
        .Field("IdleClip", &BattleAnimator::IdleClip)
        .Field("IdleCount", &BattleAnimator::IdleCount)
        .Field("RunClip", &BattleAnimator::RunClip)
        .Field("AttackClip", &BattleAnimator::AttackClip)
        .Field("DieClip", &BattleAnimator::DieClip);
}

}  // namespace Tavo::Game
