#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {
class SceneObject;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class EntityBase;
class Player;

/// A timed effect on an entity. One instance serves again each time its class is added.
class BuffBase : public Object {
public:
    Ref<EntityBase> Target;
    float Duration = 0;
    List<Value> Args;
    List<Ref<SceneObject>> Assets;
    List<AnimationCurve> Curves;
    bool Active = false;
    float Timer = 0;

    /// Null when the target is no player.
    Ref<Player> TargetPlayer() const;
    float Progress() const { return Timer / Duration; }
    float RemainTime() const { return Duration - Timer; }

    virtual void Start(float duration, List<Value> args, List<Ref<SceneObject>> assets, List<AnimationCurve> curves);
    /// The timer counts the engine's frame time, so a buff runs out also while entities are frozen.
    virtual void Frame(float deltaTime);
    /// Does nothing unless it is active.
    virtual void End();

    static void Describe(TypeBuilder<BuffBase>& type);

protected:
    virtual void StartImpl() = 0;
    virtual void UpdateImpl(float deltaTime) = 0;
    virtual void EndImpl() = 0;
};

}  // namespace Tavo::Game
