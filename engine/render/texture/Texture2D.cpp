/*
 * Keeps a texture's pixels in main memory and tracks which of them have been published. Edits go
 * to `_edited` through Editable, which copies the bitmap first if it is shared; Apply publishes by
 * letting `_applied` share it and raising the version. PatchPixels32 publishes a single rectangle,
 * and ChangedSince tells the holder of an older version what to refresh. Colours are reduced by
 * AsStored when written, so reading shows what the format can hold.
 */
#include "engine/render/texture/Texture2D.h"

#include "engine/base/Logger.h"
#include "engine/base/Numeric.h"
#include "engine/base/maths/Vector2Int.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/Graphics.h"
#include "engine/render/texture/RenderTexture.h"

namespace Tavo::inline Engine {

namespace {

bool KeepsAll(TextureFormat format) { return format == TextureFormat::RGBA32 || format == TextureFormat::ARGB32; }
bool IsOpaque(TextureFormat format) { return format == TextureFormat::RGB24 || format == TextureFormat::RGB565; }

// Rounds to the nearest level that the bits can express and scales back to 0 to 255. With 5 bits,
// 200 becomes step 24 of 31 and returns as 197; 0 and 255 are kept exactly.
std::uint8_t KeepBits(int level, int bits) {
    const int steps = (1 << bits) - 1;
    return static_cast<std::uint8_t>(((level * steps + 127) / 255 * 255 + steps / 2) / steps);
}

int Wrap(int position, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return Mathf::Clamp(position, 0, size - 1);
    const int period = mode == TextureWrapMode::Mirror ? size * 2 : size;
    // The second remainder makes negative positions positive. With size 4, position -1 repeats to
    // 3, while mirroring takes 5 to 2 and -1 to 0.
    const int wrapped = (position % period + period) % period;
    return wrapped < size ? wrapped : period - 1 - wrapped;
}

Bitmap Checks() {
    Bitmap image(8, 8, {0, 0, 0});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x / 2 + y / 2) % 2 == 0) image.At(x, y) = {255, 0, 255};
    return image;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : _format(format), _hasMipmaps(mipmaps) {
    // AsStored reads `_format`, which the initialiser list has already set.
    _edited = std::make_shared<Bitmap>(width, height, AsStored({}));
    _edited->HasAlpha = !IsOpaque(format);
    Apply();
}

Texture2D::Texture2D(Bitmap image, bool mipmaps) : _hasMipmaps(mipmaps) { Replace(std::move(image)); }

// The checked texture is built on first use and then shared by all callers.
const Shared<Texture2D>& Texture2D::StandIn() {
    static const auto texture = MakeShared<Texture2D>(Checks(), false);
    return texture;
}

Color Texture2D::GetPixel(int x, int y) const {
    return _edited->At(Wrap(x, Width(), WrapMode), Wrap(y, Height(), WrapMode));
}

// Positions outside are ignored here, whereas GetPixel wraps them.
void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x >= 0 && y >= 0 && x < Width() && y < Height()) Editable().At(x, y) = AsStored(Color32(color));
}

List<Color> Texture2D::GetPixels(int x, int y, int width, int height) const {
    CheckArea(x, y, width, height);
    List<Color> colors;
    colors.Reserve(width * height);
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) colors.Add(_edited->At(column, row));
    return colors;
}

List<Color32> Texture2D::GetPixels32() const { return {_edited->Pixels.begin(), _edited->Pixels.end()}; }

void Texture2D::SetPixels(int x, int y, int width, int height, const List<Color>& colors) {
    const std::vector<Color32> bytes(colors.Span().begin(), colors.Span().end());
    SetPixels32(x, y, width, height, bytes);
}

void Texture2D::CheckColors(int x, int y, int width, int height, std::span<const Color32> colors) const {
    // Checking the area first rules out negative sizes and keeps the product within the texture's
    // own pixel count.
    CheckArea(x, y, width, height);
    if (std::ssize(colors) != width * height) throw ArgumentError("The number of colours does not match the area.");
}

void Texture2D::SetPixels32(int x, int y, int width, int height, std::span<const Color32> colors) {
    CheckColors(x, y, width, height, colors);
    // An empty area may start just past the last column or row, where there is no pixel to
    // address. Leaving early also spares a copy of the bitmap.
    if (colors.empty()) return;
    Bitmap& image = Editable();
    for (int row = 0; row < height; ++row) {
        const auto line = colors.subspan(static_cast<std::size_t>(row) * width, width);
        if (KeepsAll(_format))
            std::copy(line.begin(), line.end(), &image.At(x, y + row));
        else
            std::ranges::transform(line, &image.At(x, y + row), [this](Color32 color) { return AsStored(color); });
    }
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
    const Bitmap picture = RenderTexture::Active ? RenderTexture::Active->ReadBitmap() : Graphics::Screenshot();
    const std::int64_t left = FloorTo(source.X), bottom = FloorTo(source.Y);
    const Vector2Int size = Vector2Int::FloorToInt(source.Size());
    Bitmap& image = Editable();
    // Walking over this texture, not the source, bounds the work however large the rectangle is.
    // Pixels that have no counterpart in the picture keep their colour.
    for (int row = 0; row < Height(); ++row) {
        for (int column = 0; column < Width(); ++column) {
            // With a source starting at 10 and x at 2, column 3 has offset 1 and reads picture
            // column 11. The 64-bit type keeps extreme offsets from overflowing.
            const std::int64_t dx = std::int64_t{column} - x, dy = std::int64_t{row} - y;
            if (dx < 0 || dy < 0 || dx >= size.X || dy >= size.Y) continue;
            if (left + dx < 0 || bottom + dy < 0 || left + dx >= picture.Width || bottom + dy >= picture.Height)
                continue;
            image.At(column, row) = AsStored(picture.At(static_cast<int>(left + dx), static_cast<int>(bottom + dy)));
        }
    }
}

void Texture2D::Compress(bool highQuality) {
    // Formats that are already reduced are left alone.
    if (!KeepsAll(_format) && _format != TextureFormat::RGB24) return;
    Bitmap& image = Editable();
    // The pixels decide, not the old format: an RGBA32 image that is opaque throughout becomes
    // RGB565. The new format must be set before the loop, since AsStored goes by it.
    image.HasAlpha = std::ranges::any_of(image.Pixels, [](Color32 pixel) { return pixel.A != 255; });
    _format = image.HasAlpha ? TextureFormat::RGBA4444 : TextureFormat::RGB565;
    for (int y = 0; y < Height(); ++y) {
        Color error;
        for (int x = 0; x < Width(); ++x) {
            const Color wanted = Color(image.At(x, y)) + error;
            image.At(x, y) = AsStored(Color32(wanted));
            // What rounding took from this pixel is added to the next one in the row, so the
            // average colour holds; a level of 200 stored as 197 passes on 3. Each row starts
            // afresh.
            if (highQuality) error = wanted - image.At(x, y);
        }
    }
}

void Texture2D::Apply(bool updateMipmaps) {
    _applied = _edited;
    // Raising `_patchedSince` to the new version makes ChangedSince report the whole image to any
    // older copy, so the patch list can be emptied.
    _patchedSince = ++_version;
    _patches.clear();
    if (updateMipmaps) ++_mipmapVersion;
}

bool Texture2D::LoadImage(ByteSpan bytes) {
    try {
        Replace(ImageCodec::Decode(bytes));
        return true;
    } catch (const FormatError& error) {
        Logger::Exception(error, Name());
        Replace(Checks());
        return false;
    }
}

void Texture2D::Replace(Bitmap image) {
    // The size is checked before any member changes, so an exception here leaves the old image in
    // place.
    Bitmap::CheckSize(image.Width, image.Height);
    _format = image.HasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    _edited = std::make_shared<Bitmap>(std::move(image));
    Apply();
}

void Texture2D::PatchPixels32(int x, int y, int width, int height, std::span<const Color32> colors) {
    // This check comes before `_applied` is released, so bad arguments leave the published image
    // untouched.
    CheckColors(x, y, width, height, colors);
    // Edits that were not applied go out with the patch, and they may lie anywhere.
    const bool hasOtherEdits = _edited != _applied;
    // Giving up this second reference lets SetPixels32 write in place, without copying the whole
    // bitmap, unless someone else still holds it.
    _applied.reset();
    SetPixels32(x, y, width, height, colors);
    if (hasOtherEdits) return Apply(false);
    _applied = _edited;
    _patches.emplace_back(++_version, RectInt(x, y, width, height));
    // A copy older than the patches still kept takes the whole image.
    constexpr std::size_t KeptPatches = 256;
    if (_patches.size() > KeptPatches) {
        // A copy at the dropped patch's version already contains it and can still be updated by
        // area; one below that version can not.
        _patchedSince = _patches.front().first;
        _patches.erase(_patches.begin());
    }
}

// No value means that the whole image is needed, and an empty rectangle that nothing is. Otherwise
// one rectangle spans all newer patches: 2 by 2 patches at (0, 0) and (6, 6) give 8 by 8 from the
// origin.
std::optional<RectInt> Texture2D::ChangedSince(unsigned version) const {
    if (version < _patchedSince) return std::nullopt;
    std::optional<RectInt> changed;
    for (const auto& [patched, area] : _patches) {
        if (patched <= version || area.Width == 0 || area.Height == 0) continue;
        changed = !changed ? area
                           : RectInt::MinMaxRect(
                                 std::min(changed->XMin(), area.XMin()), std::min(changed->YMin(), area.YMin()),
                                 std::max(changed->XMax(), area.XMax()), std::max(changed->YMax(), area.YMax()));
    }
    return changed.value_or(RectInt());
}

// Call this before every write. The copy preserves the pixels for whoever shares the bitmap,
// including `_applied`, so unapplied edits stay private.
Bitmap& Texture2D::Editable() {
    if (_edited.use_count() > 1) _edited = std::make_shared<Bitmap>(*_edited);
    return *_edited;
}

Color32 Texture2D::AsStored(Color32 color) const {
    const auto [r, g, b, a] = color;
    switch (_format) {
        case TextureFormat::Alpha8: return {255, 255, 255, a};
        case TextureFormat::RGB24: return {r, g, b};
        case TextureFormat::RGB565: return {KeepBits(r, 5), KeepBits(g, 6), KeepBits(b, 5)};
        case TextureFormat::RGBA4444: return {KeepBits(r, 4), KeepBits(g, 4), KeepBits(b, 4), KeepBits(a, 4)};
        default: return color;
    }
}

void Texture2D::CheckArea(int x, int y, int width, int height) const {
    // Subtracting from the size, once x and y are known not to be negative, avoids the overflow
    // that x + width could cause.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > Width() - x || height > Height() - y)
        throw OutOfRangeError("The rectangle leaves the texture.");
}

}  // namespace Tavo::inline Engine
