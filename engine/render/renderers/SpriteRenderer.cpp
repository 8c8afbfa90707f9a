/*
 * Draws a sprite either as the shared quad, stretched by the instance's matrix, or as a mesh of
 * its own filled by Sprite::AddSliced. LocalArea supplies the rectangle for both ways and for
 * Bounds, so size, pivot and flips are settled in one place.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

Bounds SpriteRenderer::Bounds() {
    if (!Sprite) return EmptyBounds();
    const Rect area = LocalArea();
    // A flipped area has negative sizes, while the box needs positive ones; the centre is right
    // either way.
    const Engine::Bounds local(Vector3(area.Center()), {std::abs(area.Width), std::abs(area.Height), 0});
    return local.Transformed(OwnTransform().LocalToWorldMatrix());
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!Sprite || !Sprite->Texture) return;
    const Rect area = LocalArea();
    DrawInstance instance{OwnTransform().LocalToWorldMatrix(), Color};
    Mesh* mesh = Mesh::Quad().Get();
    if (DrawMode == SpriteDrawMode::Simple && Sprite->Uv() == Rect(0, 0, 1, 1)) {
        // The shared quad lets all sprites of one texture be drawn together.
        instance.Transform = instance.Transform * Matrix4x4::TRS(Vector3(area.Center()), {}, Vector3(area.Size(), 1));
    } else {
        _geometry.Clear();
        // A simple sprite that shows part of a texture also comes here. Its area is its natural
        // size, so at this scale the borders keep their proportions and nothing is stretched.
        Sprite->AddSliced(_geometry, area, 1 / Sprite->PixelsPerUnit);
        if (!_mesh) _mesh = MakeShared<Mesh>();
        _mesh->SetGeometry(_geometry);
        mesh = _mesh.Get();
    }
    SubmitMesh(list, *mesh, {&instance, 1}, OwnTransform().Position(), Sprite->Texture.Get());
}

// A sprite of 2 by 1 units with a central pivot gives x -1 and width 2; with FlipX it gives x 1
// and width -2. The pivot stays at the origin, so flipping mirrors the sprite about it.
Rect SpriteRenderer::LocalArea() const {
    const Vector2 size = Vector2::Scale(DrawMode == SpriteDrawMode::Sliced ? Size : Sprite->Size(),
                                        {FlipX ? -1.0f : 1.0f, FlipY ? -1.0f : 1.0f});
    return {-Vector2::Scale(size, Sprite->Pivot), size};
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("Sprite", &SpriteRenderer::Sprite)
        .Field("Color", &SpriteRenderer::Color)
        .Field("FlipX", &SpriteRenderer::FlipX)
        .Field("FlipY", &SpriteRenderer::FlipY)
        .Field("DrawMode", &SpriteRenderer::DrawMode)
        .Field("Size", &SpriteRenderer::Size);
}

}  // namespace Tavo::inline Engine
