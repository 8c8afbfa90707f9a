/*
 * Keeps a copy of a texture's pixels in memory while it is being drawn on, and writes it back in
 * one go. A registry keyed by texture identity holds at most one open batch per texture. BeginDraw
 * adds an entry, Find lets painters discover it, and EndDraw or Dispose removes it.
 */
#include "framework/addons/drawing/TextureDrawBatch.h"

#include "engine/base/containers/Dictionary.h"
#include "engine/base/value/Value.h"
#include "framework/addons/drawing/ColorBlendUtil.h"
#include "framework/addons/drawing/TextureDrawRepeatMode.h"

namespace Tavo::Render::Draw {
namespace {

Dictionary<ObjectId, Shared<TextureDrawBatch>> BatchDataDic;

}  // namespace

TextureDrawBatch::TextureDrawBatch(const Shared<Texture2D>& texture)
    : Texture(texture), Width(texture->Width()), Height(texture->Height()), DrawColors(texture->GetPixels32()) {}

Shared<TextureDrawBatch> TextureDrawBatch::Find(const Shared<Texture2D>& texture) {
    const auto* batch = BatchDataDic.Find(texture->Identity());
    return batch ? *batch : nullptr;
}

Shared<TextureDrawBatch> TextureDrawBatch::BeginDraw(const Shared<Texture2D>& texture) {
    // An open batch is reused with the pixels drawn so far, so a nested BeginDraw loses nothing.
    if (auto open = Find(texture)) return open;
    for (const ObjectId key : BatchDataDic.Keys())
        if (!BatchDataDic[key]->Texture) BatchDataDic.Remove(key);
    return BatchDataDic.Add(texture->Identity(), MakeShared<TextureDrawBatch>(texture));
}

void TextureDrawBatch::EndDraw(const Shared<Texture2D>& texture) {
    const auto batch = Find(texture);
    // The local pointer keeps the batch alive after removal, so its pixels can still be written.
    BatchDataDic.Remove(texture->Identity());
    if (batch) batch->EndDraw();
}

void TextureDrawBatch::EndDraw() {
    Texture->SetPixels32(DrawColors);
    Texture->Apply(UpdateMipMaps);
}

void TextureDrawBatch::Dispose() {
    // The key must be taken while the texture is still known. Pixels not yet written back are
    // dropped.
    const ObjectId key = std::exchange(Texture, nullptr).Identity();
    DrawColors = {};
    Width = Height = 0;
    // Last, since the registry may be this batch's only owner.
    if (const auto* open = BatchDataDic.Find(key); open && open->Get() == this) BatchDataDic.Remove(key);
}

bool TextureDrawBatch::CheckOutOfRange(int* x, int* y) const {
    return DrawAxis::X(Width).Skips(*x) || DrawAxis::Y(Height).Skips(*y);
}

void TextureDrawBatch::SyncPixels(int x, int y, int width, int height, const List<Color32>& colors) {
    // Subtracting avoids the overflow that x + width could cause, and the check runs before any
    // pixel changes.
    if (x < 0 || y < 0 || width > Width - x || height > Height - y) throw OutOfRangeError();
    // The colours are indexed like the whole texture, not the rectangle: at width 100, pixel (10,
    // 2) reads entry 210.
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) SetPixel(column, row, colors[column + row * Width]);
}

Color32 TextureDrawBatch::Blended(Color32 source, Color32 destination, ColorBlendMode blend) {
    return Color32(ColorBlendUtil::Blend(source, destination, blend));
}

}  // namespace Tavo::Render::Draw
