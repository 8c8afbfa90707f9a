/*
 * Flashes a row of segments by tweening a material property up and back. `Cache` builds the list
 * from the renderers, `OnCreated` numbers it, and `Animation` plays one segment together with its
 * effect and the `OnRainbow` event. `StartRainbowAnimation` runs a routine that walks the list in
 * order and calls `Animation` as a transform reaches each segment's z.
 */
#include "game/kit/stack/EndlessRainbow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/Renderer.h"
#include "framework/tween/catalogue/material/RendererTweeners.h"

namespace Tavo::Game {

void RainbowData::Describe(TypeBuilder<RainbowData>& type) {
    type.Field("Renderer", &RainbowData::Renderer).Field("Fx", &RainbowData::Fx).Field("Value", &RainbowData::Value);
}

void EndlessRainbow::OnCreated() {
    EntityBase::OnCreated();
    // `Index` is not a described field, so it is set again from the place in the list.
    for (int i = 0; i < RainbowList.Count(); ++i) RainbowList[i].Index = i;
}

void EndlessRainbow::Cache() {
    RainbowList.Clear();
    for (const auto& segment : RendererTrans->GetComponentsInChildren<Engine::Renderer>()) {
        const int index = RainbowList.Count();
        // With the default settings the values run 1, 1.2, 1.4 and so on. Effects assigned by hand
        // are lost, since each new entry starts with none.
        RainbowList.Add({index, segment, nullptr, StartValue + IntervalValue * static_cast<float>(index)});
    }
}

void EndlessRainbow::Animation(int index) {
    const RainbowData segment = RainbowList[Mathf::Clamp(index, 0, RainbowList.Count() - 1)];
    SpawnFx(segment.Fx, Trans, segment.Renderer->GetTransform()->Position());

    const auto fade = [&](float from, float to, float delay) {
        const auto tween = Velora::Float(segment.Renderer, MaterialIndex, MaterialProperty, from, to, Duration / 2);
        tween->SetMaterialMode(Velora::TweenMaterialMode::Property);
        SetAnimationDelay(tween, delay);
    };
    // The two halves follow each other: a `Duration` of 1 rises during the first 0.5 seconds and
    // falls during the next 0.5.
    fade(MaterialValue.X, MaterialValue.Y, 0);
    fade(MaterialValue.Y, MaterialValue.X, Duration / 2);
    OnRainbow.Invoke(segment);
}

void EndlessRainbow::StartRainbowAnimation(Ref<EntityBase> holder, Ref<Transform> trans) {
    holder->StartRoutine(RainbowCo(this, trans));
}

Routine EndlessRainbow::RainbowCo(Ref<EndlessRainbow> rainbow, Ref<Transform> trans) {
    for (int i = 0; i < rainbow->RainbowList.Count(); ++i) {
        // Segments are waited for in list order, so they should ascend in z; one that is out of
        // order holds up those after it.
        const Ref<Transform> segment = rainbow->RainbowList[i].Renderer->GetTransform();
        while (trans->Position().Z < segment->Position().Z) co_await NextFrame();
        rainbow->Animation(i);
        // At most one segment flashes per frame, even when the transform has passed several.
        co_await NextFrame();
    }
}

void EndlessRainbow::Describe(TypeBuilder<EndlessRainbow>& type) {
    type.Base<EntityBase>()
        .Field("StartPos", &EndlessRainbow::StartPos)
        .Field("FollowDummy", &EndlessRainbow::FollowDummy)
        .Field("RendererTrans", &EndlessRainbow::RendererTrans)
        .Field("MaterialIndex", &EndlessRainbow::MaterialIndex)
        .Field("MaterialProperty", &EndlessRainbow::MaterialProperty)
        .Field("MaterialValue", &EndlessRainbow::MaterialValue)
        .Field("Duration", &EndlessRainbow::Duration)
        .Field("StartValue", &EndlessRainbow::StartValue)
        .Field("IntervalValue", &EndlessRainbow::IntervalValue)
        .Field("RainbowList", &EndlessRainbow::RainbowList)
        .Field("OnRainbow", &EndlessRainbow::OnRainbow)
        .Method("Cache", &EndlessRainbow::Cache);
}

}  // namespace Tavo::Game
