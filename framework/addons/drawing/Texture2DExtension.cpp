/*
 * Adds batch control, single pixel writes and range checks to the drawing primitives. BeginDraw
 * and EndDraw return the texture so that calls can be nested.
 */
#include "framework/addons/drawing/Texture2DExtension.h"

#include "framework/addons/drawing/ColorBlendUtil.h"

namespace Tavo::Render::Draw::Texture2DExtension {

Shared<Texture2D> BeginDraw(const Shared<Texture2D>& texture) {
    TextureDrawBatch::BeginDraw(texture);
    return texture;
}

Shared<Texture2D> EndDraw(const Shared<Texture2D>& texture) {
    TextureDrawBatch::EndDraw(texture);
    return texture;
}

void SetPixel(const Shared<Texture2D>& texture, int x, int y, const Color& color, ColorBlendMode blend) {
    // The old pixel is read only when there is something to blend with.
    texture->SetPixel(
        x, y, blend == ColorBlendMode::None ? color : ColorBlendUtil::Blend(color, texture->GetPixel(x, y), blend));
}

bool CheckInRange(const Shared<Texture2D>& texture, int x, int y) {
    return DrawAxis::X(texture->Width()).Contains(x) && DrawAxis::Y(texture->Height()).Contains(y);
}

bool CheckOutOfRange(const Shared<Texture2D>& texture, int* x, int* y) {
    // If x is skipped, y is not looked at and keeps the value passed in.
    return DrawAxis::X(texture->Width()).Skips(*x) || DrawAxis::Y(texture->Height()).Skips(*y);
}

void ClampInRange(const Shared<Texture2D>& texture, int& x, int& y) {
    x = std::clamp(x, 0, texture->Width());
    y = std::clamp(y, 0, texture->Height());
}

void ClampInRange(const Shared<Texture2D>& texture, int& x, int& y, int& width, int& height) {
    // The origin is clamped first, so the limits below cannot be negative. On a texture 100 wide,
    // x 90 and width 30 become 90 and 10, while x -5 and width 20 become 0 and 20.
    ClampInRange(texture, x, y);
    width = std::clamp(width, 0, texture->Width() - x);
    height = std::clamp(height, 0, texture->Height() - y);
}

}  // namespace Tavo::Render::Draw::Texture2DExtension
