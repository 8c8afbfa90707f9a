/*
 * Packs glyph fields into one shared texture. PlaceOf only reserves a spot and queues the glyph;
 * Texture then enlarges the texture if needed and renders the queue into it. When the height limit
 * is reached, everything is dropped and the generation rises, so whoever holds places must compare
 * generations and ask again.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <bit>
#include <unordered_map>

#include "engine/base/Numeric.h"
#include "engine/base/maths/RectInt.h"
#include "engine/render/texture/Texture2D.h"

namespace Tavo::inline Engine::GlyphAtlas {

namespace {

constexpr int Width = 2048;
constexpr int LargestHeight = 4096;

/// Glyphs are packed in rows from the bottom.
struct Atlas {
    // Keyed by address, so the same Glyph object must be passed each time; an equal copy would get
    // a second place.
    std::unordered_map<const Glyph*, RectInt> Places;
    std::vector<const Glyph*> Unrendered;
    int NextX = 0;
    int RowBottom = 0;
    int RowTop = 1;
    Shared<Texture2D> Texture;
};

Atlas atlas;
int generation = 0;

RectInt Reserve(int width, int height) {
    // At NextX 2000, a glyph 60 wide would end at 2060, past 2048, so it opens a new row above the
    // tallest glyph of the present one.
    if (atlas.NextX + width > Width) {
        atlas.NextX = 0;
        atlas.RowBottom = atlas.RowTop;
    }
    if (atlas.RowBottom + height > LargestHeight) {
        // Clears the places, the queue and the texture together; the glyph at hand then becomes
        // the first of the new atlas.
        atlas = {};
        ++generation;
    }
    atlas.RowTop = std::max(atlas.RowTop, atlas.RowBottom + height);
    return {std::exchange(atlas.NextX, atlas.NextX + width), atlas.RowBottom, width, height};
}

void GrowTexture() {
    const Shared<Texture2D> old = atlas.Texture;
    if (old && old->Height() >= atlas.RowTop) return;
    // Powers of two keep regrowth rare: a RowTop of 300 gives a height of 512.
    const int height = static_cast<int>(std::bit_ceil(static_cast<unsigned>(atlas.RowTop)));
    atlas.Texture = MakeShared<Texture2D>(Width, height, TextureFormat::Alpha8, false);
    atlas.Texture->WrapMode = TextureWrapMode::Clamp;
    // Rows are added at the top, so old pixels keep their coordinates and places handed out
    // earlier still hold.
    if (old) atlas.Texture->SetPixels32(0, 0, Width, old->Height(), old->GetPixels32().Span());
}

}  // namespace

Rect PlaceOf(const Glyph& glyph) {
    auto known = atlas.Places.find(&glyph);
    if (known == atlas.Places.end()) {
        const Vector2 size = glyph.Box.Size() * Font::FieldPixelsPerEm;
        const RectInt place = Reserve(RoundTo(size.X), RoundTo(size.Y));
        // Reserve may have emptied the map, so the iterator is taken afresh from the insertion.
        known = atlas.Places.emplace(&glyph, place).first;
        atlas.Unrendered.push_back(&glyph);
    }
    return {Vector2(known->second.Position()), Vector2(known->second.Size())};
}

Shared<Texture2D> Texture() {
    if (atlas.Unrendered.empty()) return atlas.Texture;
    GrowTexture();
    std::vector<Color32> pixels;
    for (const Glyph* glyph : std::exchange(atlas.Unrendered, {})) {
        const GlyphField field = Font::RenderField(*glyph);
        pixels.clear();
        // The distance travels in alpha, the one channel that the Alpha8 texture keeps.
        for (const std::uint8_t distance : field.Distances) pixels.emplace_back(255, 255, 255, distance);
        const RectInt& place = atlas.Places.at(glyph);
        atlas.Texture->PatchPixels32(place.X, place.Y, field.Width, field.Height, pixels);
    }
    return atlas.Texture;
}

int Generation() { return generation; }

}  // namespace Tavo::inline Engine::GlyphAtlas
