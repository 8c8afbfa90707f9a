/*
 * Registers the sampling settings as fields, and the size as properties through the getters that
 * concrete textures override.
 */
#include "engine/render/texture/Texture.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Base<Asset>()
        .Field("FilterMode", &Texture::FilterMode)
        .Field("WrapMode", &Texture::WrapMode)
        .Property("Width", &Texture::Width)
        .Property("Height", &Texture::Height);
}

}  // namespace Tavo::inline Engine
