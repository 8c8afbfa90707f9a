#pragma once

#include "game/ui/UIBaseOf.h"

namespace Tavo::Game {

struct UIStepNode {
    Ref<SceneObject> Step;    ///< The dot.
    Ref<SceneObject> Select;  ///< Its highlight.

    static void Describe(TypeBuilder<UIStepNode>& type);
};

/// A row of dots, of which one is highlighted.
class UIStepTip : public UIBaseOf<UIStepTip> {
public:
    List<UIStepNode> StepList;
    int StepCount = 0;  ///< How many of them are shown.
    int SelectIndex = 0;

    using UIBase::Init;
    /// A negative count means all.
    void Init(int stepCount);
    virtual void Select(int index);
    void Refresh(bool immediately) override;

    static void Describe(TypeBuilder<UIStepTip>& type);
};

}  // namespace Tavo::Game
