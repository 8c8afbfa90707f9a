#pragma once

#include "engine/base/containers/Set.h"
#include "engine/base/maths/LayerMask.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::inline Engine {
class Material;
}

namespace Tavo::Velora {
struct TweenMaterialPropertyAlpha;
}

namespace Tavo::Game {

enum class TranslucencyMode { FadeAlpha, SwitchMaterial, ActiveRenderer };
TAVO_ENUM(TranslucencyMode, FadeAlpha, SwitchMaterial, ActiveRenderer)

/// How an occluder looked, and how far it has faded. Without a renderer, its operations do nothing.
class OcclusionTargetData : public Object {
public:
    Ref<Transform> Target;
    Ref<Engine::Renderer> Renderer;
    bool EnableColorProperty = false;  ///< Whether the material has the property.
    std::string ColorProperty;
    float NormalAlpha = 0;
    float CurrentAlpha = 1;  ///< Where the next fade starts.
    Ref<Velora::TweenMaterialPropertyAlpha> FadeTween;
    Shared<Material> OriginalMaterial;

    OcclusionTargetData(Ref<Transform> target, const std::string& colorProperty);

    bool IsFading() const { return FadeTween != nullptr; }
    /// Never interrupts a running fade.
    void FadeAlpha(const std::string& key, float targetAlpha, float duration);
    void SwitchMaterial(bool isOcclusion, const Shared<Material>& occlusionMaterial);
    void SetRenderer(bool isOcclusion);
};

/// Makes see-through whatever lies on the camera's ray through its object, beyond the object too. A scene takes one:
/// each would restore what another hid.
class OcclusionTranslucency : public EntityBase {
public:
    TranslucencyMode Mode = TranslucencyMode::FadeAlpha;
    std::string ColorProperty = "_Color";
    float OcclusionAlpha = 0.5f;
    float FadeDuration = 0.15f;
    Shared<Material> OcclusionMaterial;
    float CheckDistance = 100;
    LayerMask CheckLayer;

    Ref<Transform> CameraTrans;
    /// Every object that has ever occluded, until it is destroyed.
    static inline Dictionary<Ref<Transform>, Shared<OcclusionTargetData>> OcclusionDic;

    void OnCreated() override;
    void OnFrame() override;

    virtual void ShowTarget(OcclusionTargetData& record) { SetOccluding(record, false); }
    virtual void HideTarget(OcclusionTargetData& record) { SetOccluding(record, true); }

    static void Describe(TypeBuilder<OcclusionTranslucency>& type);

private:
    void SetOccluding(OcclusionTargetData& record, bool isOcclusion);

    Set<Ref<Transform>> _hitTargets;
};

}  // namespace Tavo::Game
