/*
 * Sets the defaults of the renderer tweeners, registers them by name in the "Material" group, and
 * gives loaded material data its default slot.
 */
#include "framework/tween/catalogue/material/RendererTweeners.h"

#include "engine/assets/AssetReader.h"
#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

TweenMaterialPropertyKeyword& TweenMaterialPropertyKeyword::SetKeyword(std::string_view keyword) {
    // The keyword shares the field for property names, since TweenMaterialData's GetKeyword and
    // SetKeyword look it up there.
    SetPropertyName(keyword);
    return *this;
}

void TweenMaterialPropertyTexture::Reset() {
    AccessTweener::Reset();
    // Follows the base Reset so that these ends stand. The scale stays at 1 while the offset runs
    // from 0 to 1 on both axes, so half way is {1, 1, 0.5, 0.5}.
    SetFrom({1, 1, 0, 0}).SetTo({1, 1, 1, 1});
}

TweenMaterialProperties& TweenMaterialProperties::SetMaterialIndex(int index) {
    MaterialIndex = index;
    return *this;
}

void TweenMaterialProperties::Reset() {
    MaterialBlendTweener::Reset();
    // No slot has this index, so one must be set before Blended uses it as a subscript. The
    // factories do so in their callback.
    MaterialIndex = -1;
}

void TweenMaterialProperties::Describe(TypeBuilder<TweenMaterialProperties>& type) {
    type.Base<MaterialBlendTweener>().Field("MaterialIndex", &TweenMaterialProperties::MaterialIndex);
}

void RegisterRendererTweeners() {
    // clang-format off
    RegisterTweeners("Material", {
        {TypeOf<TweenMaterialProperties>(), "Properties"},
        {TypeOf<TweenMaterialPropertyAlpha>(), "Alpha"},
        {TypeOf<TweenMaterialPropertyColor>(), "Color"},
        {TypeOf<TweenMaterialPropertyFloat>(), "Float"},
        {TypeOf<TweenMaterialPropertyKeyword>(), "Keyword"},
        {TypeOf<TweenMaterialPropertyTexture>(), "Texture"},
        {TypeOf<TweenMaterialPropertyVector4>(), "Vector4"},
    });
    // clang-format on

    // An author who names no material means the first.
    AssetReader::AddForm(TypeOf<TweenMaterialData>(), [](const AssetReader&, const AssetNode&, ValueRef target) {
        // Stands in for the -1 that TweenMaterialData::Reset leaves.
        target.As<TweenMaterialData>().Index = 0;
        return false;
    });
}

}  // namespace Tavo::Velora
