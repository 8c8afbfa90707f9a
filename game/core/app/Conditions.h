#pragma once

#include "game/core/app/GamePhaseType.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Something that must hold for a trigger item to take effect.
class ConditionBase : public Object {
public:
    static void Describe(TypeBuilder<ConditionBase>&) {}
};

template <class TTarget>
class ConditionBaseOf : public ConditionBase {
public:
    virtual bool CheckCondition(Ref<TTarget> target) = 0;

    static void Describe(TypeBuilder<ConditionBaseOf>& type) { type.template Base<ConditionBase>(); }
};

enum class ConditionCompareType { Greater, GreaterEqual, Equal, LessEqual, Less };
TAVO_ENUM(ConditionCompareType, Greater, GreaterEqual, Equal, LessEqual, Less)

namespace ConditionCompareUtil {

/// Equal means closer than a millionth.
bool Compare(float srcValue, float compareValue, ConditionCompareType type);

}  // namespace ConditionCompareUtil

/// Compares a number that it reads from the target, on the left, with `Value`.
template <class TTarget>
class ValueCompareConditionOf : public ConditionBaseOf<TTarget> {
public:
    ConditionCompareType Compare = ConditionCompareType::Greater;
    float Value = 0;

    bool CheckCondition(Ref<TTarget> target) override { return CheckValue(GetCompareValue(target), Value, Compare); }
    virtual float GetCompareValue(Ref<TTarget> target) = 0;
    virtual bool CheckValue(float srcValue, float compareValue, ConditionCompareType compareType) {
        return ConditionCompareUtil::Compare(srcValue, compareValue, compareType);
    }

    static void Describe(TypeBuilder<ValueCompareConditionOf>& type) {
        type.template Base<ConditionBaseOf<TTarget>>()
            .Field("Compare", &ValueCompareConditionOf::Compare)
            .Field("Value", &ValueCompareConditionOf::Value);
    }
};

class ValueCompareCondition : public ValueCompareConditionOf<EntityBase> {
public:
    float GetCompareValue(Ref<EntityBase>) override { return 0; }
};

/// Holds while the game is in one of the phases of the mask, and before its first phase.
class GamePhaseCondition : public ConditionBaseOf<EntityBase> {
public:
    GamePhaseType GamePhase{};

    bool CheckCondition(Ref<EntityBase> target) override;

    static void Describe(TypeBuilder<GamePhaseCondition>& type);
};

}  // namespace Tavo::Game
