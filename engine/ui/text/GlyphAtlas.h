#pragma once

#include "engine/base/object/Shared.h"
#include "engine/ui/text/Font.h"

namespace Tavo::inline Engine {

class Texture2D;

/// The one texture that holds the distance field of every glyph in use, for all sizes. It grows as needed.
namespace GlyphAtlas {

/// The glyph's place, in pixels. Its field is not worked out until the texture is asked for.
Rect PlaceOf(const Glyph& glyph);
Shared<Texture2D> Texture();

/// Rises when the atlas was full and has started afresh, which voids all earlier places.
int Generation();

}  // namespace GlyphAtlas

}  // namespace Tavo::inline Engine
