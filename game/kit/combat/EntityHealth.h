#pragma once

#include "engine/base/maths/Gradient.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::inline Engine {
class RichText;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// Counts an owner's hit points down, shows them on its texts, bar and colour, and plays the owner's hit and death.
/// Nothing caps the points: a negative blow heals past the maximum.
class EntityHealth : public EntityBase {
public:
    Ref<SceneObject> StateObj;  ///< The display; hidden until the first blow unless `DefaultShow`.
    Gradient HpGradient;        ///< By the share of hit points left.
    Ref<Engine::Renderer> GradientRender;
    Ref<Transform> HpBar;  ///< Its local x scale is the share left.
    Ref<RichText> TextHp;
    Ref<RichText> TextHpMax;
    bool DefaultShow = true;
    Ref<SceneObject> HitFx;
    Ref<SceneObject> DieFx;
    std::string HitClip;  ///< Played on the owner; none when empty.
    std::string DieClip;
    Ref<EntityBase> Owner;
    int HpMax = 0;
    int HpRuntime = 0;
    Action OnRefresh = [] {};
    Action OnDamage = [] {};
    Action OnDie = [] {};

    bool IsAlive() const { return HpRuntime > 0; }
    bool IsDie() const { return HpRuntime <= 0; }
    bool IsFull() const { return HpRuntime >= HpMax; }
    float HpProgress() const { return static_cast<float>(HpRuntime) / static_cast<float>(HpMax); }

    /// Full health; the display refreshes only when it is shown from the start.
    void Init(Ref<EntityBase> owner, int hp);
    void SetHp(int hp, int hpMax);

    virtual void RefreshState();
    /// Takes `power` rounded half to even; ignored once dead.
    virtual void DoDamage(float power);
    virtual void Die();

    static void Describe(TypeBuilder<EntityHealth>& type);
};

}  // namespace Tavo::Game
