/*
 * Chooses how an image's rectangle becomes triangles: whole, sliced along the sprite's border, or
 * cut to the fill amount. PopulateMesh puts the look into an ImageShape over DrawnArea, and
 * AddFill handles the partial fills.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/mesh/Geometry.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/graphics/ImageShape.h"

namespace Tavo::inline Engine {

namespace {

// The result is in fractions of the area: RightToLeft at 0.25 gives x 0.75 and width 0.25. The
// default serves LeftToRight, as the radial fills are handled before this.
Rect FilledPart(FillMethod method, float amount) {
    switch (method) {
        case FillMethod::RightToLeft: return {1 - amount, 0, amount, 1};
        case FillMethod::BottomToTop: return {0, 0, 1, amount};
        case FillMethod::TopToBottom: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

/// A rounded bar stays round at both ends. While it is shorter than those, it thins too, or it would stick out of the
/// round end of its track.
Rect RoundedBar(const Rect& area, float radius, const Rect& part) {
    const Rect bar(area.Min() + Vector2::Scale(area.Size(), part.Min()), Vector2::Scale(area.Size(), part.Size()));
    // The caller comes here only with a fill below 1, so exactly one side of the part is shorter
    // than 1.
    const bool isHorizontal = part.Width < 1;
    const float ends = std::min({2 * radius, area.Width, area.Height});
    // With an area of 100 by 20 and radius 10, the ends need 20. A bar 10 long lacks 10 and
    // becomes a disc of 10 by 10, centred across the track; one 50 long lacks nothing and keeps
    // its height.
    const float lack = std::max(ends - (isHorizontal ? bar.Width : bar.Height), 0.0f);
    const Vector2 thinning = isHorizontal ? Vector2(0, lack) : Vector2(lack, 0);
    return {bar.Min() + thinning / 2, bar.Size() - thinning};
}

}  // namespace

void Image::SetSprite(Shared<Engine::Sprite> sprite) {
    // The layout is marked too, because Measure depends on the sprite's size.
    if (Assign(_sprite, std::move(sprite))) SetAllDirty();
}

Shared<Texture> Image::MainTexture() const { return _sprite ? _sprite->Texture : nullptr; }

LayoutSize Image::Measure(RectAxis axis) {
    // A sliced sprite is meant to stretch, so like a missing one it asks for no size.
    return {0, _sprite && _type != ImageType::Sliced ? _sprite->Rect.Size()[static_cast<int>(axis)] : 0, 0};
}

void Image::PopulateMesh(VertexBuilder& mesh) {
    const ImageShape shape{DrawnArea(), Color32(Color()), _sprite ? _sprite->Uv() : Rect(0, 0, 1, 1), _cornerRadius,
                           _ringWidth};
    // A full fill falls through and is drawn whole.
    if (_type == ImageType::Filled && _fillAmount < 1) return AddFill(mesh, shape);
    if (_type != ImageType::Sliced || !_sprite || !_sprite->HasBorder()) return shape.AddWhole(mesh);
    Geometry slices;
    _sprite->AddSliced(slices, shape.Area, 1);
    // The empty edge means that corner radius and ring width have no effect on a bordered slice.
    // Its indices can be copied as they are because the mesh starts empty.
    for (const Vertex& vertex : slices.Vertices) mesh.Vertices.Add({vertex.Position, shape.Color, vertex.Uv, {}});
    mesh.Indices.AddRange(slices.Indices);
}

Rect Image::DrawnArea() const {
    const RectTransform& rect = *GetRectTransform();
    if (!_preservesAspect || !_sprite || _type == ImageType::Sliced) return rect.Rect();
    const Vector2 picture = _sprite->Rect.Size();
    // The smaller ratio fits both sides: a sprite of 64 by 32 in a square of 100 is scaled by
    // 1.5625 to 100 by 50 and centred.
    const Vector2 size = picture * std::min(rect.Rect().Width / picture.X, rect.Rect().Height / picture.Y);
    return {rect.Rect().Center() - size / 2, size};
}

void Image::AddFill(VertexBuilder& mesh, ImageShape shape) const {
    // 90 degrees is the top, and a negative sweep runs clockwise, so 0.25 covers the quarter from
    // top to right.
    if (_fillMethod == FillMethod::Clockwise) return shape.AddSector(mesh, 90, -360 * _fillAmount);
    if (_fillMethod == FillMethod::CounterClockwise) return shape.AddSector(mesh, 90, 360 * _fillAmount);
    const Rect part = FilledPart(_fillMethod, _fillAmount);
    // A sprite, square corners or a ring are cut off straight. Only a plain rounded panel is made
    // smaller instead, which keeps its moving end round.
    if (_sprite || _cornerRadius <= 0 || _ringWidth > 0) return shape.AddPart(mesh, part);
    shape.Area = RoundedBar(shape.Area, _cornerRadius, part);
    shape.AddWhole(mesh);
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<MaskableGraphic>()
        .StoredProperty("Sprite", &Image::Sprite, &Image::SetSprite)
        .StoredProperty("Type", &Image::Type, &Image::SetType)
        .StoredProperty("PreserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .StoredProperty("CornerRadius", &Image::CornerRadius, &Image::SetCornerRadius)
        .StoredProperty("RingWidth", &Image::RingWidth, &Image::SetRingWidth)
        .StoredProperty("FillMethod", &Image::FillMethod, &Image::SetFillMethod)
        .StoredProperty("FillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

}  // namespace Tavo::inline Engine
