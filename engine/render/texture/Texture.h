/*
 * Holds the sampling settings that textures have in common and leaves the size abstract, so that
 * each kind answers from its own storage.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/EnumNames.h"

namespace Tavo::inline Engine {

enum class FilterMode { Point, Bilinear, Trilinear };
TAVO_ENUM(FilterMode, Point, Bilinear, Trilinear)

enum class TextureWrapMode { Repeat, Clamp, Mirror };
TAVO_ENUM(TextureWrapMode, Repeat, Clamp, Mirror)

/// Anything that a material can sample. Rows run upward.
class Texture : public Asset {
public:
    Engine::FilterMode FilterMode = Engine::FilterMode::Bilinear;
    // A subclass may start with another mode, as RenderTexture does with Clamp.
    TextureWrapMode WrapMode = TextureWrapMode::Repeat;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    static void Describe(TypeBuilder<Texture>& type);
};

}  // namespace Tavo::inline Engine
