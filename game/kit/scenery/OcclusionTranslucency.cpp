/*
 * Casts a ray each frame from the camera through the object, hides what it hits, and shows every
 * recorded object that it missed. A record is made at the first hit, before anything is changed,
 * so it captures the original material, and it stays in a dictionary shared by all instances. Hide
 * and show requests repeat every frame, so the operations of a record must bear being repeated.
 */
#include "game/kit/scenery/OcclusionTranslucency.h"

#include "engine/physics/3d/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "framework/tween/catalogue/material/RendererTweeners.h"

namespace Tavo::Game {

namespace {

constexpr float AlphaTolerance = 1e-6f;

}  // namespace

OcclusionTargetData::OcclusionTargetData(Ref<Transform> target, const std::string& colorProperty)
    : Target(target), Renderer(target->GetComponentInChildren<Engine::Renderer>()) {
    if (Renderer) OriginalMaterial = Renderer->Material();
    EnableColorProperty = OriginalMaterial && OriginalMaterial->HasProperty(colorProperty);
    // Without the property the alpha fields keep their defaults, and `FadeAlpha` returns at once.
    if (!EnableColorProperty) return;
    ColorProperty = colorProperty;
    NormalAlpha = OriginalMaterial->GetColor(colorProperty).A;
}

void OcclusionTargetData::FadeAlpha(const std::string& key, float targetAlpha, float duration) {
    // Requests come every frame, so one dropped during a fade is simply made again after it. The
    // tolerance keeps a finished fade from starting anew towards the alpha it already has.
    if (!Renderer || !EnableColorProperty || IsFading() || std::abs(targetAlpha - CurrentAlpha) < AlphaTolerance)
        return;
    FadeTween = Velora::Alpha(Renderer, key, CurrentAlpha, targetAlpha, duration);
    FadeTween->SetMaterialMode(Velora::TweenMaterialMode::Property);
    // The record may have left the dictionary before the tween stops, hence the check. Clearing
    // `FadeTween` is what lets the next fade start.
    SetOnStop(FadeTween, [record = Ref(this), targetAlpha] {
        if (!record) return;
        record->FadeTween = nullptr;
        record->CurrentAlpha = targetAlpha;
    });
}

void OcclusionTargetData::SwitchMaterial(bool isOcclusion, const Shared<Material>& occlusionMaterial) {
    if (Renderer) Renderer->SetMaterial(isOcclusion ? occlusionMaterial : OriginalMaterial);
}

void OcclusionTargetData::SetRenderer(bool isOcclusion) {
    if (Renderer) Renderer->SetEnabled(!isOcclusion);
}

void OcclusionTranslucency::OnCreated() {
    EntityBase::OnCreated();
    CameraTrans = MainCamera()->GetTransform();
}

void OcclusionTranslucency::OnFrame() {
    _hitTargets.Clear();
    const Vector3 eye = CameraTrans->Position();
    for (const RaycastHit& hit : Physics::RaycastAll({eye, Position() - eye}, CheckDistance, CheckLayer)) {
        const Ref<Transform> target = hit.Collider->GetTransform();
        // An object with several colliders can be hit more than once, but is kept once.
        _hitTargets.TryAdd(target);
        if (!OcclusionDic.ContainsKey(target))
            OcclusionDic.Add(target, MakeShared<OcclusionTargetData>(target, ColorProperty));
        HideTarget(*OcclusionDic[target]);
    }

    // Collected here and removed after the loop, because removing an entry would disturb the
    // iteration.
    List<Ref<Transform>> destroyed;
    for (const auto& [target, record] : OcclusionDic) {
        if (!target)
            destroyed.Add(target);
        else if (!_hitTargets.Contains(target))
            ShowTarget(*record);
    }
    for (const Ref<Transform>& target : destroyed) OcclusionDic.Remove(target);
}

void OcclusionTranslucency::SetOccluding(OcclusionTargetData& record, bool isOcclusion) {
    switch (Mode) {
        case TranslucencyMode::FadeAlpha:
            // A material whose own alpha is 0.8 is brought back to 0.8, not to 1.
            return record.FadeAlpha(ColorProperty, isOcclusion ? OcclusionAlpha : record.NormalAlpha, FadeDuration);
        case TranslucencyMode::SwitchMaterial: return record.SwitchMaterial(isOcclusion, OcclusionMaterial);
        case TranslucencyMode::ActiveRenderer: return record.SetRenderer(isOcclusion);
    }
}

void OcclusionTranslucency::Describe(TypeBuilder<OcclusionTranslucency>& type) {
    type.Base<EntityBase>()
        .Field("Mode", &OcclusionTranslucency::Mode)
        .Field("ColorProperty", &OcclusionTranslucency::ColorProperty)
        .Field("OcclusionAlpha", &OcclusionTranslucency::OcclusionAlpha)
        .Field("FadeDuration", &OcclusionTranslucency::FadeDuration)
        .Field("OcclusionMaterial", &OcclusionTranslucency::OcclusionMaterial)
        .Field("CheckDistance", &OcclusionTranslucency::CheckDistance)
        .Field("CheckLayer", &OcclusionTranslucency::CheckLayer);
}

}  // namespace Tavo::Game
