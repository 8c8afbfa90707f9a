#pragma once

#include "engine/base/containers/List.h"
#include "engine/base/maths/Color32.h"
#include "engine/base/object/Ref.h"
#include "engine/render/texture/Texture2D.h"
#include "framework/addons/drawing/ColorBlendMode.h"

namespace Tavo::Render::Draw {

/// A copy of a texture's pixels that takes all drawing on that texture until the batch is ended, so that many
/// primitives cost one upload. A texture has at most one, which does not keep it alive and is dropped after it.
class TextureDrawBatch {
public:
    bool UpdateMipMaps = false;
    Ref<Texture2D> Texture;
    int Width;
    int Height;
    /// In rows from the bottom. The pixels stay where they are until Dispose, so they may be read in place.
    List<Color32> DrawColors;

    explicit TextureDrawBatch(const Shared<Texture2D>& texture);

    /// The texture's open batch, or else a new one.
    static Shared<TextureDrawBatch> BeginDraw(const Shared<Texture2D>& texture);
    /// Writes the texture's batch back and closes it, if it has one.
    static void EndDraw(const Shared<Texture2D>& texture);
    static bool IsInBatch(const Shared<Texture2D>& texture) { return Find(texture) != nullptr; }
    /// The texture's open batch, or null.
    static Shared<TextureDrawBatch> Find(const Shared<Texture2D>& texture);

    /// A batch is ready once it is constructed.
    void BeginDraw() {}
    /// Writes the pixels into the texture and applies it; the batch stays open.
    void EndDraw();
    /// Closes the batch without writing it back.
    void Dispose();

    /// These two only check that the position lies within the array.
    Color32 GetPixel(int x, int y) const { return DrawColors[x + y * Width]; }
    void SetPixel(int x, int y, Color32 color, ColorBlendMode blend = ColorBlendMode::None) {
        Color32& pixel = DrawColors[x + y * Width];
        pixel = blend == ColorBlendMode::None ? color : Blended(color, pixel, blend);
    }

    bool CheckOutOfRange(int x, int y) const { return x < 0 || y < 0 || x >= Width || y >= Height; }
    /// Wraps the coordinates by the repeat mode first.
    bool CheckOutOfRange(int* x, int* y) const;

    /// Copies a rectangle from the same place in `colors`, which are laid out as DrawColors is.
    void SyncPixels(int x, int y, int width, int height, const List<Color32>& colors);
    void SyncPixels(int x, int y, int width, int height) { SyncPixels(x, y, width, height, DrawColors); }

private:
    static Color32 Blended(Color32 source, Color32 destination, ColorBlendMode blend);
};

}  // namespace Tavo::Render::Draw
