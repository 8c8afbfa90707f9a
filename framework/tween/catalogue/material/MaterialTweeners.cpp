/*
 * Implements the keyword tweener's setter and field description, and registers the material
 * tweeners with the reflection registry.
 */
#include "framework/tween/catalogue/material/MaterialTweeners.h"

#include "engine/reflect/Registry.h"
#include "framework/tween/catalogue/Catalogue.h"

namespace Tavo::Velora {

TweenMaterialKeyword& TweenMaterialKeyword::SetKeyword(std::string_view keyword) {
    Keyword = keyword;
    return *this;
}

void TweenMaterialKeyword::Describe(TypeBuilder<TweenMaterialKeyword>& type) {
    type.Base<TweenValueBoolean<Material>>().Field("Keyword", &TweenMaterialKeyword::Keyword);
}

void RegisterMaterialTweeners() {
    // Takes bare types, without the names that RegisterTweeners is given for renderers. A new
    // material tweener has to be added here by hand.
    Registry::Register<TweenMaterial, TweenMaterialAlpha, TweenMaterialColor, TweenMaterialFloat, TweenMaterialKeyword,
                       TweenMaterialOffset, TweenMaterialTilling, TweenMaterialVector4>();
}

}  // namespace Tavo::Velora
