#pragma once

#include "game/core/app/Conditions.h"
#include "game/kit/items/triggers/CustomTrigger.h"

namespace Tavo::Game {

/// One threshold of a ProgressTrigger. It fires once each time it is armed.
class ProgressTriggerData : public Object {
public:
    float Progress = 0;
    ConditionCompareType Compare = ConditionCompareType::Greater;  ///< The progress is on the left.
    Shared<TriggerCallback> Callback = MakeShared<TriggerCallback>();
    bool Active = false;  ///< Armed.

    void Init() { Active = true; }
    void Invoke();

    static void Describe(TypeBuilder<ProgressTriggerData>& type);
};

/// Fires each armed threshold that the progress read from its getter passes.
///
/// It can never be started: it runs only while its owner sets `IsRunning` itself.
class ProgressTrigger : public CustomTrigger {
public:
    List<Shared<ProgressTriggerData>> DataList;
    Delegate<float()> ProgressGetter;

    ProgressTrigger() = default;
    explicit ProgressTrigger(Delegate<float()> progressGetter) : ProgressGetter(std::move(progressGetter)) {}
    void Init(Delegate<float()> progressGetter) { ProgressGetter = std::move(progressGetter); }

    bool CanTrigger() const override { return false; }
    void Frame(float deltaTime) override;

    static void Describe(TypeBuilder<ProgressTrigger>& type);
};

}  // namespace Tavo::Game
