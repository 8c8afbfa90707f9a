/*
 * Fades a whole material with a single float tween, whose value is the weight between two other
 * materials. SetValue passes the number to the base and then has the material that Blended answers
 * interpolate itself from Start to End, so a derived class has to say which material is written.
 * The factory macros supply both materials in the setup callback, along with whatever else the
 * derived tweener needs.
 */
#pragma once

#include "engine/render/material/Material.h"
#include "framework/tween/catalogue/kinds/Access.h"

namespace Tavo::Velora {

/// Sets a material's numbers and colours between those of `Start`, at 0, and of `End`, at 1.
template <class TTarget>
struct MaterialBlendTweener : StoringTweener<TTarget, float> {
    using Base = StoringTweener<TTarget, float>;

    Shared<Material> Start;
    Shared<Material> End;

    MaterialBlendTweener& SetStartMaterial(Shared<Material> material) {
        Start = std::move(material);
        return *this;
    }
    MaterialBlendTweener& SetEndMaterial(Shared<Material> material) {
        End = std::move(material);
        return *this;
    }

    void SetValue(const float& value) override {
        Base::SetValue(value);
        // Start and End are dereferenced, so both must be set before the first value arrives, and
        // again after a Reset. A value of 0.25 lands a quarter of the way from Start to End.
        Blended()->Lerp(*Start, *End, value);
    }
    void Reset() override {
        Base::Reset();
        Start = End = nullptr;
    }

    static void Describe(TypeBuilder<MaterialBlendTweener>& type) {
        type.template Base<TweenValueFloat<TTarget>>()
            .Field("Start", &MaterialBlendTweener::Start)
            .Field("End", &MaterialBlendTweener::End);
    }

protected:
    // Asked anew for each value and used at once, so the answer must not be null.
    virtual Shared<Material> Blended() = 0;
};

}  // namespace Tavo::Velora

/// The three forms of `Properties`, whose ends are 0 and 1 unless given.
#define TAVO_MATERIAL_BLEND_FACTORY(TTweener, Extension, before, ...)                                    \
    TAVO_MATERIAL_BLEND_FORM(TTweener, Extension, before, 0.0f, 1.0f, __VA_ARGS__)                       \
    TAVO_MATERIAL_BLEND_FORM(TTweener, Extension, (TAVO_LEADING before float to), 0.0f, to, __VA_ARGS__) \
    TAVO_MATERIAL_BLEND_FORM(TTweener, Extension, (TAVO_LEADING before float from, float to), from, to, __VA_ARGS__)
// Here `from` and `to` are expressions: literals, or names of parameters that `before` has
// declared. With `(int index)` and both ends, the call reads `Properties(target, index, from, to,
// start, end, duration)`.
#define TAVO_MATERIAL_BLEND_FORM(TTweener, Extension, before, from, to, ...)                            \
    TAVO_TWEEN_FORM(TTweener, Properties, Extension, TweenProperties,                                   \
                    (TAVO_LEADING before Shared<Material> start, Shared<Material> end, float duration), \
                    Launch<T>(target, from, to, duration, [&](T& tweener) {                             \
                        tweener.SetStartMaterial(start).SetEndMaterial(end);                            \
                        __VA_ARGS__;                                                                    \
                    }))
