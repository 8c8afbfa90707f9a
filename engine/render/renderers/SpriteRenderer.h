#pragma once

#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Sprite.h"

namespace Tavo::inline Engine {

enum class SpriteDrawMode { Simple, Sliced };
TAVO_ENUM(SpriteDrawMode, Simple, Sliced)

/// Draws a sprite in its object's xy plane, with the pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    Shared<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White();
    bool FlipX = false;
    bool FlipY = false;
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    Vector2 Size = Vector2::One();  ///< When sliced.

    Engine::Bounds Bounds() override;
    void Submit(DrawList& list) override;
    static void Describe(TypeBuilder<SpriteRenderer>& type);

private:
    std::string_view DefaultShader() const override { return "Sprite"; }
    /// Negative along a flipped axis.
    Rect LocalArea() const;

    Geometry _geometry;
    Shared<Mesh> _mesh;
};

}  // namespace Tavo::inline Engine
