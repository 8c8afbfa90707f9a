#pragma once

#include <string>

#include "framework/data/saved/SavedScalar.h"
#include "game/ui/UIBaseOf.h"

namespace Tavo::inline Engine {
class Image;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// A hand that follows the finger. Its anchored position is the pointer's, in screen pixels.
class UIHandTip : public UIBase {
public:
    Ref<Image> Target;  ///< On a child, which is shown while the finger is down.

    void OnFrame() override;

    static void Describe(TypeBuilder<UIHandTip>& type);
};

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

/// Shows its mask the first time that it is ever enabled.
class UITutorialMask : public UIBase {
public:
    std::string Key;  ///< Under which that is saved.
    Ref<SceneObject> Mask;
    Tavo::Data::Persistent::sBool TutorialShown;

    void OnCreated() override;
    void OnEnabled() override;
    void Refresh(bool immediately) override;

    static void Describe(TypeBuilder<UITutorialMask>& type);
};

}  // namespace Tavo::Game
