#pragma once

#include "engine/base/maths/Rect.h"
#include "engine/base/maths/RectOffset.h"
#include "engine/render/texture/Texture2D.h"

namespace Tavo::inline Engine {

struct Geometry;

/// A rectangle of a texture, with a pivot and a nine-slice border.
class Sprite : public Asset {
public:
    Shared<Texture2D> Texture;
    Engine::Rect Rect;             ///< In pixels.
    Vector2 Pivot = {0.5f, 0.5f};  ///< From (0, 0) at the bottom left to (1, 1).
    float PixelsPerUnit = 100;
    RectOffset Border;  ///< The pixels at each side that slicing does not stretch.

    /// The whole of a texture.
    static Shared<Sprite> Create(Shared<Texture2D> texture);
    static Shared<Sprite> Create(Shared<Texture2D> texture, const Engine::Rect& rect, const Vector2& pivot,
                                 float pixelsPerUnit = 100);

    /// In world units.
    Vector2 Size() const { return Rect.Size() / PixelsPerUnit; }
    /// `Rect` in texture coordinates.
    Engine::Rect Uv() const;
    bool HasBorder() const { return Border != RectOffset(); }

    /// Fills `area` with up to nine quads. A border pixel takes `unitsPerPixel`, or less where the area is too small.
    void AddSliced(Geometry& geometry, const Engine::Rect& area, float unitsPerPixel, Color32 color = Color32::White(),
                   bool fillCenter = true) const;

    static void Describe(TypeBuilder<Sprite>& type);
};

}  // namespace Tavo::inline Engine
