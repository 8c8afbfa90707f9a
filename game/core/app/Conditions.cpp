/*
 * Decides the conditions of trigger items, by comparing numbers or by testing the current phase
 * against a bit mask.
 */
#include "game/core/app/Conditions.h"

#include <cmath>

#include "game/core/app/AppManager.h"

namespace Tavo::Game {

bool ConditionCompareUtil::Compare(float srcValue, float compareValue, ConditionCompareType type) {
    switch (type) {
        case ConditionCompareType::Greater: return srcValue > compareValue;
        case ConditionCompareType::GreaterEqual: return srcValue >= compareValue;
        // Only Equal has a tolerance: 0.9999995 against 1 is Equal, yet not GreaterEqual.
        case ConditionCompareType::Equal: return std::abs(srcValue - compareValue) < 1e-6f;
        case ConditionCompareType::LessEqual: return srcValue <= compareValue;
        case ConditionCompareType::Less: return srcValue < compareValue;
    }
    return false;
}

bool GamePhaseCondition::CheckCondition(Ref<EntityBase>) {
    // With a mask of 12, Gaming and Pause, phase 4 gives 4 and holds, while Win, 16, gives 0.
    // Before the first phase, -1 & 12 is 12 and holds as well.
    return (static_cast<int>(AppManager::Ins()->GamePhase) & static_cast<int>(GamePhase)) > 0;
}

void GamePhaseCondition::Describe(TypeBuilder<GamePhaseCondition>& type) {
    type.Base<ConditionBaseOf<EntityBase>>().Field("GamePhase", &GamePhaseCondition::GamePhase);
}

}  // namespace Tavo::Game
