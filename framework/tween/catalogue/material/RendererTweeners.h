/*
 * Tweens one property of one of a renderer's materials, or blends such a material between two
 * others. A property tweener has the renderer in Target, and the slot, the property name and the
 * way of writing in MaterialData. MaterialDataAccess brings the two together: a read or write
 * first hands Target to MaterialData.Cache and then calls the getter or setter on the result. The
 * macro rows at the end generate factories for the first material and for one at a given index.
 */
#pragma once

// Tweeners of what one renderer draws with. None of them restores anything when it stops.

#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/material/MaterialBlendTweener.h"
#include "framework/tween/catalogue/material/TweenMaterialData.h"

namespace Tavo::Velora {

// Adds the material data to a tweener of a renderer. The setters answer this type and not the
// concrete one, so in a chain a derived class's own setters have to come before these.
template <class TValue>
struct MaterialPropertyTweener : TweenerOf<Renderer, TValue> {
    TweenMaterialData MaterialData;

    MaterialPropertyTweener& SetMaterialMode(TweenMaterialMode mode) {
        MaterialData.Mode = mode;
        return *this;
    }
    MaterialPropertyTweener& SetMaterialIndex(int index) {
        MaterialData.Index = index;
        return *this;
    }
    MaterialPropertyTweener& SetPropertyName(std::string_view name) {
        MaterialData.Property = name;
        return *this;
    }

    void Reset() override {
        TweenerOf<Renderer, TValue>::Reset();
        // Also drops the bound renderer and its property block, and leaves the index at -1, so the
        // slot and the name have to be set again before the next use.
        MaterialData.Reset();
    }

    static void Describe(TypeBuilder<MaterialPropertyTweener>& type) {
        type.template Base<TweenerOf<Renderer, TValue>>().Field("MaterialData", &MaterialPropertyTweener::MaterialData);
    }
};

// Makes an access out of two members of TweenMaterialData. The value type is the getter's result,
// as Engine::Vector4 is for GetVector, so the getter must return by value and the setter must
// accept that type.
template <auto Getter, auto Setter>
struct MaterialDataAccess {
    using ValueType = std::invoke_result_t<decltype(Getter), TweenMaterialData&>;
    template <class TValue>
    using Layer = MaterialPropertyTweener<TValue>;

    // Binding on each access keeps the data in step with a Target that has changed since the last
    // one. With the same renderer, Cache keeps its property block, so repeating it costs little.
    static ValueType Get(auto& tweener) { return (tweener.MaterialData.Cache(tweener.Target).*Getter)(); }
    static void Set(auto& tweener, const ValueType& value) {
        (tweener.MaterialData.Cache(tweener.Target).*Setter)(value);
    }
};

using RendererColorAccess = MaterialDataAccess<&TweenMaterialData::GetColor, &TweenMaterialData::SetColor>;
using RendererFloatAccess = MaterialDataAccess<&TweenMaterialData::GetFloat, &TweenMaterialData::SetFloat>;
using RendererVectorAccess = MaterialDataAccess<&TweenMaterialData::GetVector, &TweenMaterialData::SetVector>;
using RendererKeywordAccess = MaterialDataAccess<&TweenMaterialData::GetKeyword, &TweenMaterialData::SetKeyword>;

struct TweenMaterialPropertyAlpha : AccessTweener<AlphaAccess<RendererColorAccess>> {};
struct TweenMaterialPropertyColor : AccessTweener<RendererColorAccess> {};
struct TweenMaterialPropertyFloat : AccessTweener<RendererFloatAccess> {};
struct TweenMaterialPropertyVector4 : AccessTweener<RendererVectorAccess> {};

struct TweenMaterialPropertyKeyword : AccessTweener<RendererKeywordAccess> {
    TweenMaterialPropertyKeyword& SetKeyword(std::string_view keyword);
};

/// A texture's "_ST" vector, its scale and then its offset. By default it scrolls the texture once.
struct TweenMaterialPropertyTexture : AccessTweener<RendererVectorAccess> {
    void Reset() override;
};

/// Blends the renderer's own copy of one material.
struct TweenMaterialProperties : MaterialBlendTweener<Renderer> {
    int MaterialIndex = 0;

    TweenMaterialProperties& SetMaterialIndex(int index);
    // Writes to the renderer's own list, so other renderers that share the material keep their
    // look. MaterialIndex must be a slot of that list. Unlike the property tweeners, this one has
    // no TweenMaterialMode to choose another way.
    Shared<Material> Blended() override { return Target->Materials()[MaterialIndex]; }
    void Reset() override;

    static void Describe(TypeBuilder<TweenMaterialProperties>& type);
};

// clang-format off

/// Applies `forms` for the first material, and again for the one at an index that comes before the name.
#define TAVO_BY_MATERIAL(forms, ...)                                                                    \
    forms(__VA_ARGS__, (std::string_view name), tweener.SetMaterialIndex(0).SetPropertyName(name))      \
    forms(__VA_ARGS__, (int index, std::string_view name), tweener.SetMaterialIndex(index).SetPropertyName(name))
// TAVO_BY_MATERIAL puts the parameters and the setup last. This adapter moves them to where
// TAVO_TWEEN_FORMS expects them and fills in the extension, the empty `read` and the empty
// `after`. The colour row needs no adapter, because its macro already ends with those two.
#define TAVO_RENDERER_FORMS(TTweener, Factory, Shortcut, TEnd, before, setup)                           \
    TAVO_TWEEN_FORMS(TTweener, Factory, RendererExtension, Shortcut, TEnd, , before, (), setup)

// Two forms for each way to pick the material make four overloads, from `Alpha(target, name, to,
// duration)` to `Alpha(target, index, name, from, to, duration)`. Colour has six, as its gradient
// form doubles too.
TAVO_BY_MATERIAL(TAVO_RENDERER_FORMS, TweenMaterialPropertyAlpha, Alpha, TweenAlpha, float)
TAVO_BY_MATERIAL(TAVO_RENDERER_FORMS, TweenMaterialPropertyFloat, Float, TweenFloat, float)
TAVO_BY_MATERIAL(TAVO_RENDERER_FORMS, TweenMaterialPropertyKeyword, Keyword, TweenKeyword, StrictBool)
TAVO_BY_MATERIAL(TAVO_RENDERER_FORMS, TweenMaterialPropertyVector4, Vector4, TweenVector4, Engine::Vector4)
TAVO_BY_MATERIAL(TAVO_COLOR_TWEEN_FACTORY_WITH, TweenMaterialPropertyColor, Color, RendererExtension, TweenColor)
TAVO_MATERIAL_BLEND_FACTORY(TweenMaterialProperties, RendererExtension, (), tweener.SetMaterialIndex(0))
TAVO_MATERIAL_BLEND_FACTORY(TweenMaterialProperties, RendererExtension, (int index), tweener.SetMaterialIndex(index))

// clang-format on

}  // namespace Tavo::Velora
