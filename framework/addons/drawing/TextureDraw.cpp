/*
 * Builds each primitive from a short-lived PixelPainter, which picks the batch or the texture as
 * its target. The overloads narrow down to a few that do the work: circles to a ring, rectangles
 * to a filtered area, polygons to an outline plus floods. Those finish through the painter, which
 * applies the texture when no batch is open. Most early returns for empty input come before that,
 * so they leave the texture unapplied.
 */
#include "framework/addons/drawing/TextureDraw.h"

#include "engine/base/Numeric.h"
#include "framework/addons/drawing/DrawUtil.h"
#include "framework/addons/drawing/PixelPainter.h"
#include "framework/addons/drawing/Texture2DExtension.h"

namespace Tavo::Render::Draw::TextureDraw {
namespace {

/// A border so wide that it leaves no inside.
constexpr int Solid = std::numeric_limits<int>::max();

// Places to look for the inside of a polygon around a corner. They lie two pixels out, because the
// corner itself and pixels right beside it can belong to the outline.
constexpr Vector2 SeedOffsets[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, 2}, {-2, -2}, {-2, 2}, {2, -2}};

// Outlines and the corners of filled polygons both go through here, so that they agree on the same
// pixels.
Vector2Int PixelOf(Vector2 point) { return {TruncateTo(point.X), TruncateTo(point.Y)}; }

void Outline(PixelPainter& painter, const List<Vector2>& points) {
    // The modulo joins the last point back to the first. Size 1 stamps a single pixel per step.
    for (int i = 0; i < points.Count(); ++i)
        painter.Line(PixelOf(points[i]), PixelOf(points[(i + 1) % points.Count()]), 1);
}

}  // namespace

Shared<Texture2D> Clear(const Shared<Texture2D>& texture, const Color& color) {
    // Leaves the blend at its default, so old pixels are replaced. With an open batch only the
    // batch is cleared, and the texture keeps its pixels until they are copied over.
    return FillRectangle(texture, 0, 0, texture->Width(), texture->Height(), color);
}

Shared<Texture2D> DrawPoint(const Shared<Texture2D>& texture, int x, int y, const Color& color, int size,
                            ColorBlendMode blend) {
    // The size is passed as a radius, and a radius of 1 covers just the centre pixel.
    return FillCircle(texture, x, y, size, color, blend);
}

Shared<Texture2D> DrawLine(const Shared<Texture2D>& texture, int x1, int y1, int x2, int y2, const Color& color,
                           int size, ColorBlendMode blend) {
    PixelPainter painter(texture, color, blend);
    painter.Line({x1, y1}, {x2, y2}, size);
    // With a size of 0 or less each ring was empty, so there is nothing to apply.
    return size > 0 ? painter.Finish() : texture;
}

Shared<Texture2D> DrawLine(const Shared<Texture2D>& texture, Vector2 from, Vector2 to, const Color& color, int size,
                           ColorBlendMode blend) {
    const Vector2Int a = PixelOf(from), b = PixelOf(to);
    return DrawLine(texture, a.X, a.Y, b.X, b.Y, color, size, blend);
}

Shared<Texture2D> DrawCurve(const Shared<Texture2D>& texture, const List<Vector2>& points, const Color& color,
                            float accuracy, int size, ColorBlendMode blend) {
    PixelPainter painter(texture, color, blend);
    // The lower bound keeps the loop below moving forward and limits it to about a hundred chords
    // per segment.
    const float step = Mathf::Clamp(accuracy, 0.01f, 1.0f);
    // Stops before the last point, which starts no segment. A list of fewer than two points
    // therefore draws nothing, though the texture is still applied.
    for (int index = 0; index + 1 < points.Count(); ++index) {
        const auto pixelAt = [&](float t) {
            return PixelOf(DrawUtil::EvaluateCurve(points, index, std::min(t, 1.0f)));
        };
        // The end of each chord is capped at 1. With a step of 0.4 the chords are 0 to 0.4, 0.4 to
        // 0.8 and 0.8 to 1. With 0.5 there is a last chord from 1 to 1, which paints the end point
        // that a sloped line leaves out.
        for (float t = 0; t <= 1; t += step) painter.Line(pixelAt(t), pixelAt(t + step), size);
    }
    return painter.Finish();
}

Shared<Texture2D> FillCircle(const Shared<Texture2D>& texture, int x, int y, int radius, const Color& color,
                             ColorBlendMode blend) {
    // A border as wide as the radius gives a hole of radius 0, which excludes no pixel.
    return DrawCircle(texture, x, y, radius, color, radius, blend);
}

Shared<Texture2D> FillCircle(const Shared<Texture2D>& texture, Vector2 center, int radius, const Color& color,
                             ColorBlendMode blend) {
    return DrawCircle(texture, center, radius, color, radius, blend);
}

Shared<Texture2D> DrawCircle(const Shared<Texture2D>& texture, int x, int y, int radius, const Color& color, int border,
                             ColorBlendMode blend) {
    PixelPainter painter(texture, color, blend);
    if (radius <= 0 || border <= 0) return texture;
    // Radius 80 and border 1 keep distances from 79 up to, but not including, 80. The hole must
    // not go below 0, because Ring squares it: radius 80 with border 100 would otherwise cut a
    // hole of radius 20.
    painter.Ring(x, y, radius, std::max(radius - border, 0));
    return painter.Finish();
}

Shared<Texture2D> DrawCircle(const Shared<Texture2D>& texture, Vector2 center, int radius, const Color& color,
                             int border, ColorBlendMode blend) {
    return DrawCircle(texture, TruncateTo(center.X), TruncateTo(center.Y), radius, color, border, blend);
}

Shared<Texture2D> FillRectangle(const Shared<Texture2D>& texture, int x, int y, int width, int height,
                                const Color& color, ColorBlendMode blend) {
    return DrawRectangle(texture, x, y, width, height, color, Solid, blend);
}

Shared<Texture2D> FillRectangle(const Shared<Texture2D>& texture, Vector2 position, Vector2 size, const Color& color,
                                ColorBlendMode blend) {
    return DrawRectangle(texture, position, size, color, Solid, blend);
}

Shared<Texture2D> DrawRectangle(const Shared<Texture2D>& texture, int x, int y, int width, int height,
                                const Color& color, int border, ColorBlendMode blend) {
    PixelPainter painter(texture, color, blend);
    if (border <= 0) return texture;
    painter.Area(x, y, width, height, [=](long long i, long long j) {
        // The minimum is the distance to the nearest edge, 0 on the edge itself. At width 160 and
        // border 1 the side columns are i = 0 and i = 159. Solid exceeds any such distance, so it
        // accepts the whole rectangle.
        return std::min({i, j, width - 1 - i, height - 1 - j}) < border;
    });
    return painter.Finish();
}

Shared<Texture2D> DrawRectangle(const Shared<Texture2D>& texture, Vector2 position, Vector2 size, const Color& color,
                                int border, ColorBlendMode blend) {
    const Vector2Int corner = PixelOf(position), extent = PixelOf(size);
    return DrawRectangle(texture, corner.X, corner.Y, extent.X, extent.Y, color, border, blend);
}

Shared<Texture2D> DrawPolygon(const Shared<Texture2D>& texture, const List<Vector2>& points, const Color& color,
                              ColorBlendMode blend) {
    PixelPainter painter(texture, color, blend);
    if (points.Count() < 3) return texture;
    Outline(painter, points);
    return painter.Finish();
}

Shared<Texture2D> FillPolygon(const Shared<Texture2D>& texture, const List<Vector2>& points, const Color& color,
                              ColorBlendMode blend) {
    PixelPainter painter(texture, color, blend);
    if (points.Count() < 3) return texture;
    // Must come before the outline, so that its pixels are recorded and hold the flood even where
    // blending gives them another colour.
    painter.RememberPainted();
    Outline(painter, points);

    // The outline can be open at a corner, so the shape that it was drawn through holds the flood in as well.
    List<Vector2> corners;
    for (const Vector2& point : points) corners.Add(Vector2(PixelOf(point)));
    // Colours are read through the painter, so pixels waiting in a batch count as well. Pixels
    // that already had the colour before the call also act as walls.
    const auto isWall = [&](int x, int y) {
        return DrawUtil::ColorEquals(painter.ColorAt(x, y), color) ||
               !DrawUtil::CheckInPolygon(Vector2(Vector2Int(x, y)), corners);
    };
    // Every corner is tried, since walls can split the inside into parts that one flood would not
    // reach. Flags from earlier floods persist, so a part that is already filled is not blended
    // twice.
    for (const Vector2& corner : corners) {
        for (const Vector2& offset : SeedOffsets) {
            const auto [x, y] = PixelOf(corner + offset);
            // Contains must be tested first, because HasPainted indexes its flags without a range
            // check.
            if (painter.Contains(x, y) && !painter.HasPainted(x, y) && !isWall(x, y)) painter.Flood({x, y}, isWall);
        }
    }
    return painter.Finish();
}

Shared<Texture2D> DrawTriangle(const Shared<Texture2D>& texture, Vector2 p1, Vector3 p2, Vector3 p3, const Color& color,
                               ColorBlendMode blend) {
    // Z is dropped from the second and third points.
    return DrawPolygon(texture, {p1, p2.XY(), p3.XY()}, color, blend);
}

Shared<Texture2D> FillTriangle(const Shared<Texture2D>& texture, Vector2 p1, Vector2 p2, Vector2 p3, const Color& color,
                               ColorBlendMode blend) {
    return FillPolygon(texture, {p1, p2, p3}, color, blend);
}

Shared<Texture2D> FillWithBorder(const Shared<Texture2D>& texture, int x, int y, const Color& fillColor,
                                 const Color& borderColor, ColorBlendMode blend) {
    PixelPainter painter(texture, fillColor, blend);
    // Walls are tested against the current pixels, so a region that already has the fill colour
    // blocks the flood just as the border does. A seed outside the texture paints nothing, but the
    // texture is still applied if it has no batch.
    painter.Flood({x, y}, [&](int column, int row) {
        const Color pixel = painter.ColorAt(column, row);
        return DrawUtil::ColorEquals(pixel, borderColor) || DrawUtil::ColorEquals(pixel, fillColor);
    });
    return painter.Finish();
}

Shared<Texture2D> FillWithBorder(const Shared<Texture2D>& texture, Vector2 point, const Color& fillColor,
                                 const Color& borderColor, ColorBlendMode blend) {
    return FillWithBorder(texture, TruncateTo(point.X), TruncateTo(point.Y), fillColor, borderColor, blend);
}

Shared<Texture2D> Fill(const Shared<Texture2D>& texture, int x, int y, const Color& fillColor, ColorBlendMode blend) {
    PixelPainter painter(texture, fillColor, blend);
    if (!painter.Contains(x, y)) return texture;
    // Read before the flood, which repaints the seed. Filling with the seed's own colour still
    // ends, because the flood remembers what it has painted.
    const Color seedColor = painter.ColorAt(x, y);
    painter.Flood({x, y},
                  [&](int column, int row) { return !DrawUtil::ColorEquals(painter.ColorAt(column, row), seedColor); });
    return painter.Finish();
}

Shared<Texture2D> Fill(const Shared<Texture2D>& texture, Vector2 point, const Color& fillColor, ColorBlendMode blend) {
    return Fill(texture, TruncateTo(point.X), TruncateTo(point.Y), fillColor, blend);
}

Shared<Texture2D> DrawTexture(const Shared<Texture2D>& texture, int destX, int destY, const Shared<Texture2D>& source,
                              ColorBlendMode blend) {
    // Taking the source's own size as the destination size copies it one to one.
    return DrawTexture(texture, destX, destY, source, source->Width(), source->Height(), blend);
}

Shared<Texture2D> DrawTexture(const Shared<Texture2D>& texture, int destX, int destY, const Shared<Texture2D>& source,
                              int destWidth, int destHeight, ColorBlendMode blend) {
    return DrawTexture(texture, destX, destY, source, destWidth, destHeight, 0, 0, source->Width(), source->Height(),
                       blend);
}

Shared<Texture2D> DrawTexture(const Shared<Texture2D>& texture, int destX, int destY, const Shared<Texture2D>& source,
                              int destWidth, int destHeight, int srcX, int srcY, int srcWidth, int srcHeight,
                              ColorBlendMode blend) {
    // Clamping limits the source rectangle alone. The destination size stays, so a rectangle that
    // gets cut down is stretched over the same area.
    Texture2DExtension::ClampInRange(source, srcX, srcY, srcWidth, srcHeight);
    const List<Color32> pixels = source->GetPixels32();
    // The empty colour is a placeholder: the callback sets the real one for each pixel.
    PixelPainter painter(texture, {}, blend);
    painter.Area(destX, destY, destWidth, destHeight, [&](long long i, long long j) {
        // The cast avoids integer division, which would give 0 for each i below destWidth. Scaling
        // 2 source pixels to 4 gives 0, 0.5, 1, 1.5, thus source columns 0, 0, 1, 1.
        const int x = TruncateTo(static_cast<float>(i) / destWidth * srcWidth + srcX);
        const int y = TruncateTo(static_cast<float>(j) / destHeight * srcHeight + srcY);
        // Area puts the pixel right after this callback accepts it, so the colour has to be set
        // before returning. The clamp keeps the index in the list when the source origin was
        // clamped to the far edge: on a 4 by 4 source, row 4 gives index 16, which becomes 15.
        painter.SetColor(pixels[Mathf::Clamp(x + y * source->Width(), 0, pixels.Count() - 1)]);
        return true;
    });
    return painter.Finish();
}

}  // namespace Tavo::Render::Draw::TextureDraw
