/*
 * Registers the palette's dictionary of named colours on top of the DataAsset base.
 */
#include "engine/render/model/Palette.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

void Palette::Describe(TypeBuilder<Palette>& type) { type.Base<DataAsset>().Field("Colors", &Palette::Colors); }

}  // namespace Tavo::inline Engine
