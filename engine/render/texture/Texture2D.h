#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Rect.h"
#include "engine/base/maths/RectInt.h"
#include "engine/base/object/Shared.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/render/texture/Texture.h"

namespace Tavo::inline Engine {

/// What a pixel keeps. Whatever the format, pixels are read and written as RGBA.
enum class TextureFormat {
    RGBA32,
    ARGB32,  ///< Keeps the same as RGBA32.
    RGB24,   ///< Always opaque.
    Alpha8,  ///< One channel: always white.
    RGB565,
    RGBA4444,
};

/// An image with a copy in main memory. Edits go to that copy and are not drawn until `Apply`.
class Texture2D : public Texture {
public:
    /// Starts transparent black, or black in an opaque format.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = true);
    /// Already applied.
    explicit Texture2D(Bitmap image, bool mipmaps = true);

    /// The magenta checks that stand in for a missing or damaged image.
    static const Shared<Texture2D>& StandIn();

    int Width() const override { return _edited->Width; }
    int Height() const override { return _edited->Height; }
    TextureFormat Format() const { return _format; }
    bool HasMipmaps() const { return _hasMipmaps; }

    /// Outside the texture, reads follow `WrapMode` and writes do nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);

    /// Lists run in rows from the bottom. A rectangle that leaves the texture, or a list of the wrong length, throws
    /// ArgumentError.
    List<Color> GetPixels() const { return GetPixels(0, 0, Width(), Height()); }
    List<Color> GetPixels(int x, int y, int width, int height) const;
    List<Color32> GetPixels32() const;
    void SetPixels(const List<Color>& colors) { SetPixels(0, 0, Width(), Height(), colors); }
    void SetPixels(int x, int y, int width, int height, const List<Color>& colors);
    void SetPixels32(const List<Color32>& colors) { SetPixels32(0, 0, Width(), Height(), colors.Span()); }
    void SetPixels32(int x, int y, int width, int height, std::span<const Color32> colors);

    /// `SetPixels32` and `Apply(false)` in one. Unlike a first edit after `Apply`, it does not copy the whole image.
    void PatchPixels32(int x, int y, int width, int height, std::span<const Color32> colors);

    /// Copies `source` of the active render texture, or else of the screen, to (x, y). What falls outside either
    /// picture is left out.
    void ReadPixels(const Rect& source, int x, int y);
    /// Halves the video memory by going to a 16-bit format. High quality dithers.
    void Compress(bool highQuality);

    /// Shows the edits so far. It costs one upload at the next drawing, however often it is called before that.
    void Apply(bool updateMipmaps = true);

    /// Takes the size and pixels of a PNG or a JPG, and applies them. A damaged image logs one error, leaves the
    /// 8 x 8 stand-in and gives false.
    bool LoadImage(ByteSpan bytes);
    Bytes EncodeToPng() const { return ImageCodec::EncodePng(*_edited); }
    Bytes EncodeToJpg(int quality = ImageCodec::DefaultJpgQuality) const {
        return ImageCodec::EncodeJpg(*_edited, quality);
    }
    Bytes EncodeToTga() const { return ImageCodec::EncodeTga(*_edited); }
    Bytes EncodeToExr() const { return ImageCodec::EncodeExr(*_edited); }

    /// For the renderer: the pixels as last applied, and counts that rise when they or their mipmaps are due again.
    const Bitmap& Applied() const { return *_applied; }
    unsigned Version() const { return _version; }
    unsigned MipmapVersion() const { return _mipmapVersion; }
    /// Where the pixels have changed since that version, if only patches have changed them; else the whole image is
    /// due again.
    std::optional<RectInt> ChangedSince(unsigned version) const;

private:
    void Replace(Bitmap image);
    Bitmap& Editable();
    Color32 AsStored(Color32 color) const;
    void CheckArea(int x, int y, int width, int height) const;
    void CheckColors(int x, int y, int width, int height, std::span<const Color32> colors) const;

    std::shared_ptr<Bitmap> _edited;  ///< The same image as `_applied` until the first edit.
    std::shared_ptr<const Bitmap> _applied;
    TextureFormat _format = TextureFormat::RGBA32;
    bool _hasMipmaps;
    unsigned _version = 0;
    unsigned _mipmapVersion = 0;
    /// The patches applied since `_patchedSince`, oldest first.
    std::vector<std::pair<unsigned, RectInt>> _patches;
    unsigned _patchedSince = 0;
};

}  // namespace Tavo::inline Engine
