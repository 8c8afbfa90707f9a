#pragma once

#include "engine/render/texture/Texture2D.h"
#include "framework/addons/drawing/ColorBlendMode.h"
#include "framework/addons/drawing/TextureDrawRepeatMode.h"

/// Draws into a texture on the CPU. (0, 0) is the bottom left pixel, and points are truncated to pixels.
///
/// Each primitive returns the texture, and applies it unless it has an open TextureDrawBatch, which then takes the
/// pixels. Those outside the texture follow `RepeatMode`. A size, radius or border of 0 or less draws nothing.
namespace Tavo::Render::Draw::TextureDraw {

/// Never blends.
Shared<Texture2D> Clear(const Shared<Texture2D>& texture, const Color& color = Color::Clear());

/// A size above 1 is the radius of a disc, here and along lines and curves.
Shared<Texture2D> DrawPoint(const Shared<Texture2D>& texture, int x, int y, const Color& color, int size = 1,
                            ColorBlendMode blend = ColorBlendMode::None);
/// A sloped line leaves out one end. In a batch, the line itself never wraps.
Shared<Texture2D> DrawLine(const Shared<Texture2D>& texture, int x1, int y1, int x2, int y2, const Color& color,
                           int size = 1, ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> DrawLine(const Shared<Texture2D>& texture, Vector2 from, Vector2 to, const Color& color, int size = 1,
                           ColorBlendMode blend = ColorBlendMode::None);
/// A smooth curve through the points, in chords that each span `accuracy`, from 0.01 to 1, of the way between two.
Shared<Texture2D> DrawCurve(const Shared<Texture2D>& texture, const List<Vector2>& points, const Color& color,
                            float accuracy, int size = 1, ColorBlendMode blend = ColorBlendMode::None);

/// Discs and rings leave out the pixels at exactly the radius, so a radius of 1 is one pixel.
Shared<Texture2D> FillCircle(const Shared<Texture2D>& texture, int x, int y, int radius, const Color& color,
                             ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> FillCircle(const Shared<Texture2D>& texture, Vector2 center, int radius, const Color& color,
                             ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> DrawCircle(const Shared<Texture2D>& texture, int x, int y, int radius, const Color& color,
                             int border = 1, ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> DrawCircle(const Shared<Texture2D>& texture, Vector2 center, int radius, const Color& color,
                             int border = 1, ColorBlendMode blend = ColorBlendMode::None);

Shared<Texture2D> FillRectangle(const Shared<Texture2D>& texture, int x, int y, int width, int height,
                                const Color& color, ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> FillRectangle(const Shared<Texture2D>& texture, Vector2 position, Vector2 size, const Color& color,
                                ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> DrawRectangle(const Shared<Texture2D>& texture, int x, int y, int width, int height,
                                const Color& color, int border = 1, ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> DrawRectangle(const Shared<Texture2D>& texture, Vector2 position, Vector2 size, const Color& color,
                                int border = 1, ColorBlendMode blend = ColorBlendMode::None);

/// Fewer than three points draw nothing.
Shared<Texture2D> DrawPolygon(const Shared<Texture2D>& texture, const List<Vector2>& points, const Color& color,
                              ColorBlendMode blend = ColorBlendMode::None);
/// Floods the inside from beside each corner, up to the outline and to pixels that have the colour already.
Shared<Texture2D> FillPolygon(const Shared<Texture2D>& texture, const List<Vector2>& points, const Color& color,
                              ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> DrawTriangle(const Shared<Texture2D>& texture, Vector2 p1, Vector3 p2, Vector3 p3, const Color& color,
                               ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> FillTriangle(const Shared<Texture2D>& texture, Vector2 p1, Vector2 p2, Vector2 p3, const Color& color,
                               ColorBlendMode blend = ColorBlendMode::None);

// Floods never wrap and do not compare alpha. In a batch they also copy its pixels to the texture, without applying it.

/// Stops at the border colour and at the fill colour.
Shared<Texture2D> FillWithBorder(const Shared<Texture2D>& texture, int x, int y, const Color& fillColor,
                                 const Color& borderColor, ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> FillWithBorder(const Shared<Texture2D>& texture, Vector2 point, const Color& fillColor,
                                 const Color& borderColor, ColorBlendMode blend = ColorBlendMode::None);
/// Paints the connected pixels that have the seed's colour.
Shared<Texture2D> Fill(const Shared<Texture2D>& texture, int x, int y, const Color& fillColor,
                       ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> Fill(const Shared<Texture2D>& texture, Vector2 point, const Color& fillColor,
                       ColorBlendMode blend = ColorBlendMode::None);

/// Scales the source, or a rectangle of it, into the destination rectangle by taking the nearest pixels.
Shared<Texture2D> DrawTexture(const Shared<Texture2D>& texture, int destX, int destY, const Shared<Texture2D>& source,
                              ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> DrawTexture(const Shared<Texture2D>& texture, int destX, int destY, const Shared<Texture2D>& source,
                              int destWidth, int destHeight, ColorBlendMode blend = ColorBlendMode::None);
Shared<Texture2D> DrawTexture(const Shared<Texture2D>& texture, int destX, int destY, const Shared<Texture2D>& source,
                              int destWidth, int destHeight, int srcX, int srcY, int srcWidth, int srcHeight,
                              ColorBlendMode blend = ColorBlendMode::None);

}  // namespace Tavo::Render::Draw::TextureDraw
