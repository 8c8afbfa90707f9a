/*
 * Holds an area's work mask in three forms that must agree: the texture, the draw batch's pixel
 * array and a count of clear pixels for each block. Init works out the sizes and loads the mask; a
 * loaded or new mask goes through Adopt, which opens a batch on it and counts it afresh. Draw then
 * updates all three for the pixels of one stroke, and SaveTex writes the mask to the area's record
 * if it has changed.
 */
#include "game/farm/map/TextureManager.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/base/Numeric.h"
#include "engine/base/text/Base64.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/texture/Texture2D.h"
#include "framework/addons/drawing/TextureDraw.h"
#include "framework/addons/drawing/TextureDrawBatch.h"
#include "game/farm/map/WorldMapArea.h"

namespace Tavo::Game {

namespace {

using Render::Draw::TextureDrawBatch;

// The alpha alone is tested: 0 is worked, anything else is untouched.
constexpr Color32 Untouched{255, 255, 255, 255};

/// Null when the text holds no image.
Shared<Texture2D> Decoded(std::string_view text) {
    const std::optional<Bytes> png = Base64::TryDecode(text);
    const auto mask = MakeShared<Texture2D>(1, 1);
    return png && mask->LoadImage(*png) ? mask : nullptr;
}

/// By the nearest pixel, so that each stays either worked or not.
Shared<Texture2D> Scaled(const Texture2D& mask, Vector2Int size) {
    const Bitmap& from = mask.Applied();
    Bitmap to(size.X, size.Y);
    // Samples at the middle of each new pixel, in whole numbers. From 4 pixels to 8, x = 0 reads 4
    // / 16 = 0 and x = 7 reads 60 / 16 = 3, so the index stays inside the source.
    for (int y = 0; y < size.Y; ++y)
        for (int x = 0; x < size.X; ++x)
            to.At(x, y) = from.At((2 * x + 1) * from.Width / (2 * size.X), (2 * y + 1) * from.Height / (2 * size.Y));
    return MakeShared<Texture2D>(std::move(to), false);
}

}  // namespace

void TextureManager::Init(Ref<WorldMapArea> area) {
    Area = area;
    MaskSize = area->CullingMaskSize;
    // A MapSize of 0 would divide by zero below, and a mask smaller than the map would give blocks
    // of 0 pixels, by which Tally divides.
    if (area->MapSize.X < 1 || area->MapSize.Y < 1 || MaskSize.X < area->MapSize.X || MaskSize.Y < area->MapSize.Y)
        throw ArgumentError(area->HierarchyPath() + " needs a MapSize, and a pixel or more of mask for each block.");
    // Rounds down: 100 pixels for 3 blocks give 33 each, and the last pixel is left over. LoadTex
    // needs this size, so it comes after.
    BlockTexSize = {MaskSize.X / area->MapSize.X, MaskSize.Y / area->MapSize.Y};
    LoadTex();
}

void TextureManager::LoadTex() {
    const std::string& saved = Area->Info->MaskTexBase64Str;
    if (saved.empty()) return ClearTex();

    const Shared<Texture2D> mask = Decoded(saved);
    if (!mask) {
        Warning("The saved work mask cannot be read, so the area starts with a new one.");
        return ClearTex();
    }
    // Compared with the blocks' pixels, not with `MaskSize`, so a mask of another size that still
    // covers the blocks is kept as it is. Rows are therefore stepped by the batch's width and not
    // by `MaskSize.X`.
    const RectInt cells = BlockPixels();
    Adopt(mask->Width() < cells.Width || mask->Height() < cells.Height ? Scaled(*mask, MaskSize) : mask);
}

void TextureManager::CreateTex() { Adopt(MakeShared<Texture2D>(Bitmap(MaskSize.X, MaskSize.Y, Untouched), false)); }

void TextureManager::Adopt(Shared<Texture2D> mask) {
    // The old batch is closed while its texture is still held.
    if (_batch) _batch->Dispose();
    MaskTex = std::move(mask);
    MaskTex->WrapMode = TextureWrapMode::Clamp;
    _batch = TextureDrawBatch::BeginDraw(MaskTex);
    RefreshPixelsCache();
    // Set for a loaded mask too. ClearTex relies on it, since its SaveTex would otherwise write
    // nothing.
    _isChangedSinceSave = true;
}

void TextureManager::SaveTex() {
    // Clears the flag as it tests it, so a second call with no stroke between does no encoding.
    if (!std::exchange(_isChangedSinceSave, false)) return;
    Area->Info->MaskTexBase64Str = Base64::Encode(MaskTex->EncodeToPng());
    Area->Info->Save();
}

void TextureManager::ClearTex() {
    CreateTex();
    SaveTex();
}

void TextureManager::RefreshPixelsCache() {
    _batch->DrawColors = MaskTex->GetPixels32();
    // A view into the batch's array, so it must be taken again whenever that array is replaced.
    MaskPixels = _batch->DrawColors.Span();
    _workedPixels = List<int>::Filled(Area->MapSize.X * Area->MapSize.Y);
    Tally(BlockPixels(), 1);
}

void TextureManager::Draw(Vector2 uv, int radius, const Color& color) {
    const auto [width, height] = Vector2(Vector2Int(_batch->Width, _batch->Height));
    // A u of 1 gives the width itself, one past the last pixel; the other Draw clips it.
    Draw(RoundTo(uv.X * width), RoundTo(uv.Y * height), radius, color);
}

void TextureManager::Draw(int x, int y, int radius, const Color& color) {
    const auto within = [](long long position, int length) {
        return static_cast<int>(std::clamp<long long>(position, 0, length));
    };
    // In 64 bits, so that a large radius cannot overflow the sums below.
    const long long reach = radius;
    const int width = _batch->Width, height = _batch->Height;
    // The upper bounds are exclusive: x = 10 with a radius of 3 touches 8 to 12, so 8 and 13. A
    // radius of 0 or a circle wholly outside leaves no size, and nothing is drawn.
    const RectInt touched = RectInt::MinMaxRect(within(x - reach + 1, width), within(y - reach + 1, height),
                                                within(x + reach, width), within(y + reach, height));
    if (touched.Width <= 0 || touched.Height <= 0) return;

    const bool works = Color32(color).A == 0;
    const RectInt changed = works ? WithEdgeBands(touched) : touched;
    // The rectangle's old count comes off before painting and its new one goes on after, so pixels
    // worked twice count once: 40 worked before and 55 after add 15. Both calls need the same
    // rectangle, which is why the edge bands are included beforehand.
    Tally(changed, -1);
    Render::Draw::TextureDraw::FillCircle(MaskTex, x, y, radius, color);
    if (works) WorkEdgeBands(changed);
    Tally(changed, 1);
    _isChangedSinceSave = true;

    // Sends just the changed stretch of each row to the texture.
    for (int row = changed.YMin(); row < changed.YMax(); ++row)
        MaskTex->PatchPixels32(changed.X, row, changed.Width, 1,
                               MaskPixels.subspan(changed.X + row * width, changed.Width));
}

RectInt TextureManager::WithEdgeBands(const RectInt& touched) const {
    const int width = _batch->Width, height = _batch->Height;
    if (EdgeBand <= 0 || width <= 2 * EdgeBand || height <= 2 * EdgeBand) return touched;
    // With a width of 100 and a band of 4, a rectangle starting at column 4 or less is taken out
    // to 0, and one ending at 96 or more, so reaching column 95, out to 100. Columns 4 and 95 are
    // the ones that WorkEdgeBands tests.
    return RectInt::MinMaxRect(touched.XMin() <= EdgeBand ? 0 : touched.XMin(),
                               touched.YMin() <= EdgeBand ? 0 : touched.YMin(),
                               touched.XMax() >= width - EdgeBand ? width : touched.XMax(),
                               touched.YMax() >= height - EdgeBand ? height : touched.YMax());
}

void TextureManager::WorkEdgeBands(const RectInt& pixels) {
    const int width = _batch->Width, height = _batch->Height;
    if (EdgeBand <= 0 || width <= 2 * EdgeBand || height <= 2 * EdgeBand) return;
    List<Color32>& colors = _batch->DrawColors;
    const auto isWorked = [&](int x, int y) { return colors[x + y * width].A == 0; };
    const auto work = [&](int x, int y) { colors[x + y * width] = Color32(0, 0, 0, 0); };
    // Along the rows and then the columns, and the rows again, since a corner's band may be worked by either.
    const auto acrossRows = [&] {
        for (int y = pixels.YMin(); y < pixels.YMax(); ++y) {
            if (pixels.XMin() == 0 && isWorked(EdgeBand, y))
                for (int x = 0; x < EdgeBand; ++x) work(x, y);
            if (pixels.XMax() == width && isWorked(width - 1 - EdgeBand, y))
                for (int x = width - EdgeBand; x < width; ++x) work(x, y);
        }
    };
    acrossRows();
    for (int x = pixels.XMin(); x < pixels.XMax(); ++x) {
        if (pixels.YMin() == 0 && isWorked(x, EdgeBand))
            for (int y = 0; y < EdgeBand; ++y) work(x, y);
        if (pixels.YMax() == height && isWorked(x, height - 1 - EdgeBand))
            for (int y = height - EdgeBand; y < height; ++y) work(x, y);
    }
    acrossRows();
}

float TextureManager::WorkedShare(int blockX, int blockY) const {
    // Both block indices must lie within MapSize, as they are not checked here.
    return static_cast<float>(_workedPixels[blockX + blockY * Area->MapSize.X]) /
           static_cast<float>(BlockTexSize.X * BlockTexSize.Y);
}

std::optional<Vector3> TextureManager::NearestUntouched(int blockX, int blockY, Vector3 from) const {
    const Vector3 centre = Area->Position();
    const Vector2 size = Area->AreaSize;
    const Vector2 pixel(size.X / static_cast<float>(_batch->Width), size.Y / static_cast<float>(_batch->Height));
    // The area's position is its centre. For a width of 10 around x = 0 and 100 pixels, the corner
    // is at -5, a pixel is 0.1 wide and the middle of pixel 0 is at -4.95.
    const Vector2 corner(centre.X - size.X / 2, centre.Z - size.Y / 2);
    std::optional<Vector3> nearest;
    float nearestDistance = 0;
    for (int y = blockY * BlockTexSize.Y; y < (blockY + 1) * BlockTexSize.Y; ++y)
        for (int x = blockX * BlockTexSize.X; x < (blockX + 1) * BlockTexSize.X; ++x) {
            if (GetPixel(x, y).A == 0) continue;
            const Vector3 place(corner.X + (static_cast<float>(x) + 0.5f) * pixel.X, centre.Y,
                                corner.Y + (static_cast<float>(y) + 0.5f) * pixel.Y);
            const float distance = Vector2(place.X - from.X, place.Z - from.Z).SqrMagnitude();
            // Squared distances on the ground are enough to compare, and height plays no part. On
            // a tie the pixel found first stays.
            if (!nearest || distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(place, distance);
        }
    return nearest;
}

Color32 TextureManager::GetPixel(int x, int y) const { return MaskPixels[x + y * _batch->Width]; }

RectInt TextureManager::BlockPixels() const {
    return {0, 0, BlockTexSize.X * Area->MapSize.X, BlockTexSize.Y * Area->MapSize.Y};
}

void TextureManager::Describe(TypeBuilder<TextureManager>& type) {
    type.Base<EntityBase>().Field("EdgeBand", &TextureManager::EdgeBand);
}

void TextureManager::Tally(const RectInt& pixels, int sign) {
    const RectInt cells = BlockPixels();
    // Leaves out the pixels that belong to no block. With 3 blocks of 33, column 99 would give
    // blockX 3, which is the first block of the next row.
    const int right = std::min(pixels.XMax(), cells.XMax()), top = std::min(pixels.YMax(), cells.YMax());
    const int columns = Area->MapSize.X;
    for (int y = pixels.YMin(); y < top; ++y) {
        for (int x = pixels.XMin(); x < right;) {
            const int blockX = x / BlockTexSize.X;
            int worked = 0;
            // Moves x on to the end of the block or rectangle, so the outer loop has no step of
            // its own. Columns 30 to 39 with blocks of 33 make two runs, 30 to 32 and 33 to 39.
            for (const int end = std::min(right, (blockX + 1) * BlockTexSize.X); x < end; ++x)
                worked += GetPixel(x, y).A == 0;
            // The division comes first, to give the block's row: y = 40 with blocks 33 high and 3
            // columns is 1 * 3 = 3.
            _workedPixels[blockX + y / BlockTexSize.Y * columns] += sign * worked;
        }
    }
}

}  // namespace Tavo::Game
