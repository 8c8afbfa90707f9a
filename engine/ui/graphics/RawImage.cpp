/*
 * Draws the chosen part of a texture as one quad over the object's rectangle. The mesh holds only
 * UVs, so SetTexture has no need to mark it dirty.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/texture/Texture.h"
#include "engine/ui/graphics/ImageShape.h"

namespace Tavo::inline Engine {

void RawImage::PopulateMesh(VertexBuilder& mesh) {
    ImageShape{GetRectTransform()->Rect(), Color32(Color()), _uvRect}.AddWhole(mesh);
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<MaskableGraphic>()
        .StoredProperty("Texture", &RawImage::Texture, &RawImage::SetTexture)
        .StoredProperty("UvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

}  // namespace Tavo::inline Engine
