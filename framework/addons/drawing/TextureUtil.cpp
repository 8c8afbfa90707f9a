#include "framework/addons/drawing/TextureUtil.h"

#include "engine/base/maths/RectInt.h"
#include "engine/base/value/Value.h"
#include "framework/addons/drawing/Texture2DExtension.h"

namespace Tavo::Render::Draw::TextureUtil {
namespace {

Shared<Texture2D> CopyOf(const Texture2D& source, const RectInt& area, TextureFormat format, bool mipmaps) {
    auto copy = MakeShared<Texture2D>(area.Width, area.Height, format, mipmaps);
    copy->SetPixels(source.GetPixels(area.X, area.Y, area.Width, area.Height));
    copy->Apply();
    return copy;
}

}  // namespace

Shared<Texture2D> Copy(const Shared<Texture2D>& source) {
    return CopyOf(*source, {0, 0, source->Width(), source->Height()}, TextureFormat::RGBA32, true);
}

Shared<Texture2D> DrawTextureTrans(int x, int y, int width, int height, const Shared<Texture2D>& source,
                                   const Shared<Texture2D>& dest) {
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            Texture2DExtension::SetPixel(source, x + i, y + j, dest->GetPixel(i, j), ColorBlendMode::Normal);
    source->Apply();
    return source;
}

Shared<Texture2D> ClipBlank(const Shared<Texture2D>& origin) {
    const Vector2Int size(origin->Width(), origin->Height());
    Vector2Int min = size, max;
    for (int y = 0; y < size.Y; ++y) {
        for (int x = 0; x < size.X; ++x) {
            if (std::abs(origin->GetPixel(x, y).A) <= 0.000001f) continue;
            min = Vector2Int::Min(min, {x, y});
            max = Vector2Int::Max(max, {x + 1, y + 1});
        }
    }
    return CopyOf(*origin, min == size ? RectInt({}, size) : RectInt(min, max - min), TextureFormat::ARGB32, false);
}

}  // namespace Tavo::Render::Draw::TextureUtil
