#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Tavo::inline Engine {

/// Shows any texture, such as what a camera renders.
class RawImage : public MaskableGraphic {
public:
    Shared<Engine::Texture> Texture() const { return _texture; }
    void SetTexture(Shared<Engine::Texture> texture) { _texture = std::move(texture); }
    /// The part of the texture that shows.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect value) { ChangeLook(_uvRect, value); }

    Shared<Engine::Texture> MainTexture() const override { return _texture; }

    static void Describe(TypeBuilder<RawImage>& type);

protected:
    void PopulateMesh(VertexBuilder& mesh) override;

private:
    Shared<Engine::Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Tavo::inline Engine
