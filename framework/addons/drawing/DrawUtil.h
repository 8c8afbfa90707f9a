#pragma once

#include "framework/addons/drawing/TextureDrawBatch.h"
#include "framework/maths/util/Curves.h"

namespace Tavo::Render::Draw::DrawUtil {

/// How far apart two channels may be and still count as the same.
inline constexpr float DefaultChromaticAberration = 1 / 256.0f;

using Maths::MathUtil::CatmullRom;

/// The point at `t` between points `index` and `index` + 1 of a smooth curve through all of them.
Vector2 EvaluateCurve(const List<Vector2>& points, int index, float t);

/// By the even-odd rule.
bool CheckInPolygon(const Vector2& point, const List<Vector2>& points);

int DistanceSquare(int x1, int y1, int x2, int y2);

/// Alpha is not compared.
bool ColorEquals(const Color& c1, const Color& c2, float tolerance = DefaultChromaticAberration);
bool ColorEquals(const Shared<Texture2D>& texture, int x, int y, const Color& c,
                 float tolerance = DefaultChromaticAberration);
bool ColorEquals(const TextureDrawBatch& batch, int x, int y, const Color& c,
                 float tolerance = DefaultChromaticAberration);

template <class T>
void Switch(T& a, T& b) {
    std::ranges::swap(a, b);
}

}  // namespace Tavo::Render::Draw::DrawUtil
