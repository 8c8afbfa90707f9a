/*
 * Defines tweeners for the colour, alpha and distance of outlines and shadows. Both effects go
 * through the accessors of Shadow, and the two templates add default end values that suit an
 * effect.
 */
#pragma once

#include "engine/ui/graphics/Shadow.h"
#include "framework/tween/catalogue/kinds/Factories.h"

namespace Tavo::Velora {

// The getter and setter belong to Shadow, while TEffect sets the type of the target.
template <class TEffect>
using EffectColorAccess = MemberAccess<TEffect, &Shadow::EffectColor, &Shadow::SetEffectColor>;

template <class TEffect>
struct EffectColorTweener : AccessTweener<EffectColorAccess<TEffect>> {
    void Reset() override {
        // The base goes first, so that the ends set below are the ones that remain.
        TweenValueColor<TEffect>::Reset();
        this->From.Reset({0, 0, 0, 0});
        // By default the colour runs from fully transparent black to black at half opacity.
        this->To.Reset({0, 0, 0, 0.5f});
    }
};

template <class TEffect>
struct EffectDistanceTweener : BoundTweener<TEffect, &Shadow::EffectDistance, &Shadow::SetEffectDistance> {
    void Reset() override {
        TweenValueVector2<TEffect>::Reset();
        // Only the end is set here; the start is left as the base reset it.
        this->To.Reset({1, -1});
    }
};

struct TweenOutlineAlpha : AccessTweener<AlphaAccess<EffectColorAccess<Outline>>> {};
struct TweenOutlineColor : EffectColorTweener<Outline> {};
struct TweenOutlineDistance : EffectDistanceTweener<Outline> {};
struct TweenShadowAlpha : UnitRange<AccessTweener<AlphaAccess<EffectColorAccess<Shadow>>>> {};
struct TweenShadowColor : EffectColorTweener<Shadow> {};
struct TweenShadowDistance : EffectDistanceTweener<Shadow> {};

TAVO_TWEEN_FACTORY(TweenOutlineAlpha, Alpha, OutlineExtension, TweenAlpha)
TAVO_COLOR_TWEEN_FACTORY(TweenOutlineColor, Color, OutlineExtension, TweenColor)
TAVO_TWEEN_FACTORY(TweenOutlineDistance, Distance, OutlineExtension, TweenDistance)
TAVO_TWEEN_FACTORY(TweenShadowAlpha, Alpha, ShadowExtension, TweenAlpha)
TAVO_COLOR_TWEEN_FACTORY(TweenShadowColor, Color, ShadowExtension, TweenColor)
TAVO_TWEEN_FACTORY(TweenShadowDistance, Distance, ShadowExtension, TweenDistance)

}  // namespace Tavo::Velora
