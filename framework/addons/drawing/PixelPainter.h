#pragma once

#include <functional>
#include <vector>

#include "engine/base/maths/Vector2Int.h"
#include "framework/addons/drawing/TextureDrawBatch.h"
#include "framework/addons/drawing/TextureDrawRepeatMode.h"

namespace Tavo::Render::Draw {

/// Puts one colour on a texture for the length of one primitive: into its open batch, or else into the texture itself.
/// This is the inside of TextureDraw.
class PixelPainter {
public:
    PixelPainter(Shared<Texture2D> texture, const Color& color, ColorBlendMode blend);

    void SetColor(const Color& color) {
        _color = color;
        _color32 = Color32(color);
    }
    bool Contains(long long x, long long y) const { return _x.Contains(x) && _y.Contains(y); }
    Color ColorAt(int x, int y) const;

    /// Paints those pixels of a rectangle that `covers` accepts, by their place in it. It visits no pixel that the
    /// repeat mode skips. It goes column by column, each from the bottom up: a blend that draws random numbers draws
    /// them in that order.
    template <class TCovers>
    void Area(long long x, long long y, long long width, long long height, TCovers covers) {
        const auto [left, right] = Reach(_x, x, width);
        const auto [bottom, top] = Reach(_y, y, height);
        for (long long i = left; i < right; ++i) {
            const auto column = static_cast<int>(_x.Wrapped(x + i));
            for (long long j = bottom; j < top; ++j)
                if (covers(i, j)) Put(column, static_cast<int>(_y.Wrapped(y + j)));
        }
    }

    void Point(long long x, long long y) {
        Area(x, y, 1, 1, [](auto, auto) { return true; });
    }
    /// The pixels nearer than `radius`, and no nearer than `holeRadius`.
    void Ring(long long x, long long y, long long radius, long long holeRadius = 0);
    void Line(Vector2Int from, Vector2Int to, int size);

    /// From now on, a flood treats what this painter has painted as a wall.
    void RememberPainted() { _painted.resize(static_cast<std::size_t>(_x.Length) * _y.Length); }
    bool HasPainted(int x, int y) const { return _painted[static_cast<std::size_t>(y) * _x.Length + x]; }
    /// Paints all that the seed's row connects to without crossing a wall. A seed outside the texture paints nothing.
    void Flood(Vector2Int seed, const std::function<bool(int x, int y)>& isWall);

    /// Applies the texture, unless it has a batch.
    Shared<Texture2D> Finish();

private:
    /// The part of 0 to `length` that, counted from `start`, lands on the axis.
    static std::pair<long long, long long> Reach(DrawAxis axis, long long start, long long length);
    void Put(int x, int y);

    Shared<Texture2D> _texture;
    Shared<TextureDrawBatch> _batch;
    DrawAxis _x;
    DrawAxis _y;
    Color _color;
    Color32 _color32;
    ColorBlendMode _blend;
    std::vector<bool> _painted;
};

}  // namespace Tavo::Render::Draw
