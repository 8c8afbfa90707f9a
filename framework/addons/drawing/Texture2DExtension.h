#pragma once

#include "framework/addons/drawing/TextureDraw.h"
#include "framework/addons/drawing/TextureDrawBatch.h"

/// The primitives of TextureDraw, with control of batches and of single pixels.
namespace Tavo::Render::Draw::Texture2DExtension {

using TextureDraw::Clear;
using TextureDraw::DrawCircle;
using TextureDraw::DrawCurve;
using TextureDraw::DrawLine;
using TextureDraw::DrawPoint;
using TextureDraw::DrawPolygon;
using TextureDraw::DrawRectangle;
using TextureDraw::DrawTexture;
using TextureDraw::DrawTriangle;
using TextureDraw::Fill;
using TextureDraw::FillCircle;
using TextureDraw::FillPolygon;
using TextureDraw::FillRectangle;
using TextureDraw::FillTriangle;
using TextureDraw::FillWithBorder;

/// Opens the texture's batch, or keeps the open one.
Shared<Texture2D> BeginDraw(const Shared<Texture2D>& texture);
Shared<Texture2D> EndDraw(const Shared<Texture2D>& texture);
inline bool IsInDrawBatch(const Shared<Texture2D>& texture) { return TextureDrawBatch::IsInBatch(texture); }
inline bool IsInDrawBatch(const Shared<Texture2D>& texture, Shared<TextureDrawBatch>& batch) {
    return (batch = TextureDrawBatch::Find(texture)) != nullptr;
}

/// Writes the texture itself, batch or not, and does not apply it.
void SetPixel(const Shared<Texture2D>& texture, int x, int y, const Color& color,
              ColorBlendMode blend = ColorBlendMode::None);

bool CheckInRange(const Shared<Texture2D>& texture, int x, int y);
inline bool CheckOutOfRange(const Shared<Texture2D>& texture, int x, int y) { return !CheckInRange(texture, x, y); }
/// Wraps the coordinates by the repeat mode first.
bool CheckOutOfRange(const Shared<Texture2D>& texture, int* x, int* y);

/// The width and the height themselves count as in range.
void ClampInRange(const Shared<Texture2D>& texture, int& x, int& y);
void ClampInRange(const Shared<Texture2D>& texture, int& x, int& y, int& width, int& height);

}  // namespace Tavo::Render::Draw::Texture2DExtension
