/*
 * Cuts a rectangle out of a texture and lays it over an area as a nine-slice grid. AddSliced runs
 * Cuts four times, for positions and for texture coordinates along both axes, and pairs the
 * resulting bands into quads.
 */
#include "engine/render/texture/Sprite.h"

#include <array>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/mesh/Geometry.h"

namespace Tavo::inline Engine {

namespace {

/// The four lines that cut a length into two borders and a middle.
std::array<float, 4> Cuts(float start, float length, int lowPixels, int highPixels, float unitsPerPixel) {
    // Borders of 30 and 10 pixels at 0.01 on a length of 2 from 0 give 0, 0.3, 1.9 and 2.
    const auto low = static_cast<float>(lowPixels), high = static_cast<float>(highPixels);
    // Borders that do not fit shrink in proportion: on a length of 0.2 the same ones take 0.15 and
    // 0.05, with no middle. Without borders the test is false, so there is no division by zero.
    if ((low + high) * unitsPerPixel > std::abs(length)) unitsPerPixel = std::abs(length) / (low + high);
    // A negative length, from a flipped area, makes the cuts run backwards from the start.
    unitsPerPixel *= Mathf::Sign(length);
    return {start, start + low * unitsPerPixel, start + length - high * unitsPerPixel, start + length};
}

}  // namespace

Shared<Sprite> Sprite::Create(Shared<Texture2D> texture) {
    return Create(texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                  {0.5f, 0.5f});
}

Shared<Sprite> Sprite::Create(Shared<Texture2D> texture, const Engine::Rect& rect, const Vector2& pivot,
                              float pixelsPerUnit) {
    auto sprite = MakeShared<Sprite>();
    // The name is read before the texture is moved away on the next line.
    sprite->SetName(texture->Name());
    sprite->Texture = std::move(texture);
    sprite->Rect = rect;
    sprite->Pivot = pivot;
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

// A rectangle at x 32, 64 pixels wide, in a texture 128 wide gives x 0.25 and width 0.5.
Rect Sprite::Uv() const {
    const Vector2 texel(1.0f / static_cast<float>(Texture->Width()), 1.0f / static_cast<float>(Texture->Height()));
    return {Vector2::Scale(Rect.Position(), texel), Vector2::Scale(Rect.Size(), texel)};
}

void Sprite::AddSliced(Geometry& geometry, const Engine::Rect& area, float unitsPerPixel, Color32 color,
                       bool fillCenter) const {
    const Engine::Rect uv = Uv();
    const auto x = Cuts(area.X, area.Width, Border.Left, Border.Right, unitsPerPixel);
    const auto y = Cuts(area.Y, area.Height, Border.Bottom, Border.Top, unitsPerPixel);
    // The scale here is texture coordinates per pixel, so the borders sample their full pixels
    // even where the drawn borders had to shrink.
    const auto u = Cuts(uv.X, uv.Width, Border.Left, Border.Right, uv.Width / Rect.Width);
    const auto v = Cuts(uv.Y, uv.Height, Border.Bottom, Border.Top, uv.Height / Rect.Height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Bands of no extent are skipped. Without a border only the middle quad remains, and
            // with `fillCenter` off not even that.
            if (x[column] == x[column + 1] || y[row] == y[row + 1] || (row == 1 && column == 1 && !fillCenter))
                continue;
            geometry.AddQuad(Rect::MinMaxRect(x[column], y[row], x[column + 1], y[row + 1]),
                             Rect::MinMaxRect(u[column], v[row], u[column + 1], v[row + 1]), color);
        }
    }
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Base<Asset>()
        .Field("Texture", &Sprite::Texture)
        .Field("Rect", &Sprite::Rect)
        .Field("Pivot", &Sprite::Pivot)
        .Field("PixelsPerUnit", &Sprite::PixelsPerUnit)
        .Field("Border", &Sprite::Border);
}

}  // namespace Tavo::inline Engine
