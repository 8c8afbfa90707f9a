/*
 * Keeps an owner's hit points and mirrors them on the display. DoDamage is the main path: it
 * subtracts, plays the hit, calls Die when nothing is left and refreshes last. Owner must be set
 * by then, since effects and clips are played through it.
 */
#include "game/kit/combat/EntityHealth.h"

#include "engine/base/Numeric.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/text/RichText.h"

namespace Tavo::Game {

void EntityHealth::Init(Ref<EntityBase> owner, int hp) {
    Owner = owner;
    if (StateObj) StateObj->SetActive(DefaultShow);
    HpMax = HpRuntime = hp;
    if (DefaultShow) RefreshState();
}

void EntityHealth::SetHp(int hp, int hpMax) {
    // Only sets and shows the numbers: a value of 0 makes IsDie true, but runs neither Die nor its
    // effects.
    HpRuntime = hp;
    HpMax = hpMax;
    RefreshState();
}

void EntityHealth::RefreshState() {
    if (TextHp) TextHp->SetContent(std::to_string(HpRuntime));
    if (TextHpMax) TextHpMax->SetContent(std::to_string(HpMax));
    if (HpBar) {
        Vector3 scale = HpBar->LocalScale();
        // 30 of 120 points scale the bar to 0.25, and 150 of 120 stretch it to 1.25.
        scale.X = HpProgress();
        HpBar->SetLocalScale(scale);
    }
    if (GradientRender) GradientRender->Material()->SetColor(HpGradient.Evaluate(HpProgress()));
    OnRefresh();
}

void EntityHealth::DoDamage(float power) {
    if (HpRuntime <= 0) return;
    if (StateObj) StateObj->SetActive(true);
    // A power of 2.5 takes 2 and 3.5 takes 4; one of 0.4 takes nothing, yet still shows the
    // display and plays the hit.
    HpRuntime -= RoundTo(power);
    Owner->SpawnFx(HitFx, Owner->RendererTrans);
    if (!HitClip.empty()) Owner->Play(HitClip);
    OnDamage();
    // OnDamage has run by now and may have seen a value below 0. Die brings it back to 0 before
    // the display is refreshed.
    if (HpRuntime < 1) Die();
    RefreshState();
}

void EntityHealth::Die() {
    HpRuntime = 0;
    Owner->SpawnFx(DieFx, Owner->RendererTrans);
    if (!DieClip.empty()) Owner->Play(DieClip);
    OnDie();
}

void EntityHealth::Describe(TypeBuilder<EntityHealth>& type) {
    type.Base<EntityBase>()
        .Field("StateObj", &EntityHealth::StateObj)
        .Field("HpGradient", &EntityHealth::HpGradient)
        .Field("GradientRender", &EntityHealth::GradientRender)
        .Field("HpBar", &EntityHealth::HpBar)
        .Field("TextHp", &EntityHealth::TextHp)
        .Field("TextHpMax", &EntityHealth::TextHpMax)
        .Field("DefaultShow", &EntityHealth::DefaultShow)
        .Field("HitFx", &EntityHealth::HitFx)
        .Field("DieFx", &EntityHealth::DieFx)
        .Field("HitClip", &EntityHealth::HitClip)
        .Field("DieClip", &EntityHealth::DieClip)
        .Field("Owner", &EntityHealth::Owner)
        .Field("HpMax", &EntityHealth::HpMax)
        .Field("HpRuntime", &EntityHealth::HpRuntime);
}

}  // namespace Tavo::Game
