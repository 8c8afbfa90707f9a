#pragma once

#include "game/ui/UIBase.h"

namespace Tavo::Game {

/// A small piece of interface that stays over an entity of the scene. Its canvas's world units must be pixels.
class UIFollowSceneObject : public UIBase {
public:
    Ref<EntityBase> Target;
    Vector3 Offset;

    using UIBase::Show;
    virtual void Show(Ref<EntityBase> target, Arguments args);
    void Hide() override;
    void OnLateFrame() override;

    static void Describe(TypeBuilder<UIFollowSceneObject>& type);
};

/// Follows only entities of one class; shown for any other, it has no target.
template <class TTarget>
class UIFollowSceneObjectOf : public UIFollowSceneObject {
public:
    Ref<TTarget> TargetGeneric() const { return Target.As<TTarget>(); }

    using UIFollowSceneObject::Show;
    void Show(Ref<EntityBase> target, Arguments args) override {
        UIFollowSceneObject::Show(target.As<TTarget>(), args);
    }
};

}  // namespace Tavo::Game
