/*
 * Draws strokes into a texture of its own and shows it on the target's material. Touchable's
 * callbacks lead to PaintStart, Paint and PaintEnd. Paint takes its texture coordinates from the
 * hit that TouchArea stores just before, and also dabs the way from the previous point, so that a
 * fast stroke has no holes.
 */
#include "game/kit/touch/PaintArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Texture2D.h"
#include "framework/addons/drawing/Texture2DExtension.h"

namespace Tavo::Game {

namespace Drawing = Render::Draw::Texture2DExtension;

void PaintArea::OnCreated() {
    TouchArea::OnCreated();
    TargetTexture = MakeShared<Texture2D>(TexSize.X, TexSize.Y, TextureFormat::ARGB32, false);
    // Gaps are measured in the texture instead.
    AutoFillGap = false;
    // This is Touchable's overload, which only sets the callbacks; wiping the texture is left to
    // the Init without arguments.
    Init({this, &PaintArea::PaintStart}, {this, &PaintArea::PaintEnd}, {this, &PaintArea::Paint});
}

void PaintArea::Init() {
    Drawing::Clear(TargetTexture, ClearColor);
    TargetRenderer->Material()->SetMainTexture(TargetTexture);
}

void PaintArea::Paint(Vector3 touchPos) {
    Drawing::BeginDraw(TargetTexture);
    const Vector2 uv = CurrentRayCastHit.TextureCoord;
    // The first point of a touch gets a single dab, because the stored last point still belongs to
    // the touch before.
    const bool isFirst = _paintCount == 0;
    // The float just below 1e-10, so that a step of 1e-5 along one axis is a move.
    constexpr float StillSqrDistance = 9.9999994e-11f;
    const bool hasMoved = !isFirst && (touchPos - _lastTouchPos).SqrMagnitude() >= StillSqrDistance;
    if (hasMoved) PaintGap(touchPos, uv);
    ++_paintCount;
    // A finger that rests adds no further dabs.
    if (isFirst || hasMoved) PaintImpl(touchPos, uv);

    _lastTouchPos = touchPos;
    _lastPaintUv = uv;
    Drawing::EndDraw(TargetTexture);
    TargetRenderer->Material()->SetMainTexture(TargetTexture);
}

void PaintArea::PaintGap(Vector3 touchPos, Vector2 uv) {
    const float gap = Vector2::Distance(ToPixels(uv), ToPixels(_lastPaintUv));
    const auto radius = static_cast<float>(PaintSize);
    // Dabs within one radius of each other overlap, so nothing is needed between them. The check
    // also keeps a radius of zero out of the division.
    if (radius <= 0 || gap <= radius) return;
    // A gap of 25 pixels with a radius of 10 gives a step of 0.4, hence dabs at 0, 0.4 and 0.8;
    // Paint adds the one at the end.
    const float step = 1 / (gap / radius);
    for (float factor = 0; factor <= 1; factor += step) {
        ++_paintCount;
        PaintImpl(Vector3::Lerp(_lastTouchPos, touchPos, factor), Vector2::Lerp(_lastPaintUv, uv, factor));
    }
}

void PaintArea::PaintImpl(Vector3, Vector2 uv) {
    Drawing::FillCircle(TargetTexture, ToPixels(uv), PaintSize, PaintColor);
}

Vector2 PaintArea::ToPixels(Vector2 uv) const {
    return {uv.X * static_cast<float>(TexSize.X), uv.Y * static_cast<float>(TexSize.Y)};
}

void PaintArea::Describe(TypeBuilder<PaintArea>& type) {
    type.Base<TouchArea>()
        .Field("TargetRenderer", &PaintArea::TargetRenderer)
        .Field("ClearColor", &PaintArea::ClearColor)
        .Field("PaintColor", &PaintArea::PaintColor)
        .Field("PaintSize", &PaintArea::PaintSize)
        .Field("TexSize", &PaintArea::TexSize);
}

}  // namespace Tavo::Game
