/*
 * Turns shapes into single pixel writes. Lines are stamped as discs, discs are filtered
 * rectangles, and these and floods all end in Put, which writes to the batch or the texture. The
 * batch is looked up once, at construction, so a painter should not outlive the primitive it
 * serves.
 */
#include "framework/addons/drawing/PixelPainter.h"

#include "engine/base/Numeric.h"
#include "framework/addons/drawing/Texture2DExtension.h"

namespace Tavo::Render::Draw {

PixelPainter::PixelPainter(Shared<Texture2D> texture, const Color& color, ColorBlendMode blend)
    : _texture(std::move(texture)),
      _batch(TextureDrawBatch::Find(_texture)),
      _x(DrawAxis::X(_batch ? _batch->Width : _texture->Width())),
      _y(DrawAxis::Y(_batch ? _batch->Height : _texture->Height())),
      _color(color),
      _color32(color),
      _blend(blend) {}

Color PixelPainter::ColorAt(int x, int y) const {
    return _batch ? Color(_batch->GetPixel(x, y)) : _texture->GetPixel(x, y);
}

std::pair<long long, long long> PixelPainter::Reach(DrawAxis axis, long long start, long long length) {
    if (axis.Repeats) return {0, length};
    // Start -3, length 10 on an axis of 8 gives 3 to 10, which lands on pixels 0 to 6. A span
    // wholly outside gives an end at or below its start, so the loop does not run.
    return {std::max(0LL, -start), std::min(length, axis.Length - start)};
}

void PixelPainter::Put(int x, int y) {
    if (_batch)
        _batch->SetPixel(x, y, _color32, _blend);
    else
        Texture2DExtension::SetPixel(_texture, x, y, _color, _blend);
    if (!_painted.empty()) _painted[static_cast<std::size_t>(y) * _x.Length + x] = true;
}

void PixelPainter::Ring(long long x, long long y, long long radius, long long holeRadius) {
    Area(x - radius, y - radius, 2 * radius, 2 * radius, [=](long long i, long long j) {
        const long long square = (i - radius) * (i - radius) + (j - radius) * (j - radius);
        return square < radius * radius && square >= holeRadius * holeRadius;
    });
}

void PixelPainter::Line(Vector2Int from, Vector2Int to, int size) {
    const long long dx = 0LL + to.X - from.X, dy = 0LL + to.Y - from.Y;
    const bool isFlat = std::abs(dx) > std::abs(dy);
    // Swapping makes the walk ascend, so both directions paint the same pixels. The slope and the
    // step count are the same either way, so dx and dy can stay as they are.
    if ((isFlat ? dx : dy) < 0) std::swap(from, to);
    const bool isSloped = dx != 0 && dy != 0;
    const float slope = isSloped ? static_cast<float>(dy) / static_cast<float>(dx) : 0;

    // From (0, 0) to (4, 2) there are 4 steps with y at 0, 0, 1, 1, and (4, 2) is left out. Equal
    // ends give one step.
    const long long steps = std::abs(isFlat ? dx : dy) + (isSloped ? 0 : 1);
    for (long long step = 0; step < steps; ++step) {
        const auto along = static_cast<float>(step);
        const long long x = isFlat ? from.X + step : isSloped ? TruncateTo(along / slope + from.X) : from.X;
        const long long y = isFlat ? TruncateTo(slope * along + from.Y) : from.Y + step;
        if (_batch ? Contains(x, y) : Contains(_x.Wrapped(x), _y.Wrapped(y))) Ring(x, y, size);
    }
}

void PixelPainter::Flood(Vector2Int seed, const std::function<bool(int, int)>& isWall) {
    if (!Contains(seed.X, seed.Y)) return;
    RememberPainted();
    // Contains comes first, as the other two index by pixel. The painted flags end the flood even
    // when a blend gives a colour that isWall does not recognise.
    const auto isOpen = [&](int x, int y) { return Contains(x, y) && !HasPainted(x, y) && !isWall(x, y); };
    for (List<Vector2Int> seeds{seed}; !seeds.IsEmpty();) {
        const auto [x, y] = seeds.PopBack();
        int left = x, end = x;
        while (isOpen(end, y)) Put(end++, y);
        while (isOpen(left - 1, y)) Put(--left, y);
        for (const int row : {y + 1, y - 1}) {
            bool isInRun = false;
            // Adds one seed per open run: if columns 6, 7 and 9 of 5 to 9 are open, the seeds are
            // 6 and 9.
            for (int column = left; column < end; ++column)
                if (!std::exchange(isInRun, isOpen(column, row)) && isInRun) seeds.Add({column, row});
        }
    }
    if (_batch) _texture->SetPixels32(_batch->DrawColors);
}

Shared<Texture2D> PixelPainter::Finish() {
    if (!_batch) _texture->Apply();
    return _texture;
}

}  // namespace Tavo::Render::Draw
