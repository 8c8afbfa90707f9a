/*
 * Tweens one named property of a material, or the whole of it between two others. The structs for
 * properties are empty: NamedAccess pairs a getter with a setter, AccessTweener makes a tweener of
 * the pair, and the name arrives at run time through SetPropertyName. The macro rows at the end
 * generate the factories and their shortcuts in MaterialExtension, and pass the name on in the
 * setup callback.
 */
#pragma once

// Tweeners of a material itself, and so of all that is drawn with it.

#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/material/MaterialBlendTweener.h"

namespace Tavo::Velora {

using MaterialColorAccess = NamedAccess<Material, &PropertySheet::GetColor, &PropertySheet::SetColor>;

// Sits on the colour access, so the property to name is a colour, although the ends are floats.
struct TweenMaterialAlpha : AccessTweener<AlphaAccess<MaterialColorAccess>> {};
struct TweenMaterialColor : AccessTweener<MaterialColorAccess> {};
struct TweenMaterialFloat : AccessTweener<NamedAccess<Material, &Material::GetFloat, &Material::SetFloat>> {};
struct TweenMaterialOffset
    : AccessTweener<NamedAccess<Material, &Material::GetTextureOffset, &Material::SetTextureOffset>> {};
struct TweenMaterialTilling
    : AccessTweener<NamedAccess<Material, &Material::GetTextureScale, &Material::SetTextureScale>> {};
struct TweenMaterialVector4 : AccessTweener<NamedAccess<Material, &Material::GetVector, &Material::SetVector>> {};

// Keeps the keyword in a field of its own and reads and writes the material directly. Both Target
// and Keyword must therefore be set before Value or SetValue is called.
struct TweenMaterialKeyword : TweenValueBoolean<Material> {
    std::string Keyword;

    TweenMaterialKeyword& SetKeyword(std::string_view keyword);
    bool Value() override { return Target->IsKeywordEnabled(Keyword); }
    void SetValue(const bool& value) override { Target->SetKeyword(Keyword, value); }

    static void Describe(TypeBuilder<TweenMaterialKeyword>& type);
};

struct TweenMaterial : MaterialBlendTweener<Material> {
    // The target is written in place, so it should be neither Start nor End, or the blend would
    // feed on its own result. If it were Start, with a number at 0 and End at 10, two steps at 0.5
    // would give 5 and then 7.5.
    Shared<Material> Blended() override { return Target; }
};

// The name goes ahead of the ends, as in `Alpha(target, name, to, duration)`. The form without
// `from` starts from what the property has, which cannot be read until the property is named. The
// keyword row spells out its end type because its ends are StrictBool and not the tweener's
// ValueType.
TAVO_TWEEN_FACTORY_WITH(TweenMaterialAlpha, Alpha, MaterialExtension, TweenAlpha, (std::string_view propertyName), (),
                        tweener.SetPropertyName(propertyName))
TAVO_TWEEN_FACTORY_WITH(TweenMaterialFloat, Float, MaterialExtension, TweenFloat, (std::string_view propertyName), (),
                        tweener.SetPropertyName(propertyName))
TAVO_TWEEN_FACTORY_WITH(TweenMaterialOffset, Offset, MaterialExtension, TweenOffset, (std::string_view propertyName),
                        (), tweener.SetPropertyName(propertyName))
TAVO_TWEEN_FACTORY_WITH(TweenMaterialTilling, Tilling, MaterialExtension, TweenTilling, (std::string_view propertyName),
                        (), tweener.SetPropertyName(propertyName))
TAVO_TWEEN_FACTORY_WITH(TweenMaterialVector4, Vector4, MaterialExtension, TweenVector4, (std::string_view propertyName),
                        (), tweener.SetPropertyName(propertyName))
TAVO_COLOR_TWEEN_FACTORY_WITH(TweenMaterialColor, Color, MaterialExtension, TweenColor, (std::string_view propertyName),
                              tweener.SetPropertyName(propertyName))
TAVO_TWEEN_FORMS(TweenMaterialKeyword, Keyword, MaterialExtension, TweenKeyword, StrictBool, ,
                 (std::string_view keyword), (), tweener.SetKeyword(keyword))
TAVO_MATERIAL_BLEND_FACTORY(TweenMaterial, MaterialExtension, ())

}  // namespace Tavo::Velora
