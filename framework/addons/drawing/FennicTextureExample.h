#pragma once

#include "engine/render/texture/Texture2D.h"
#include "engine/scene/Script.h"
#include "engine/ui/graphics/Image.h"

namespace Tavo::Render::Draw::Samples {

/// Draws each primitive into a texture, thin above and thick or filled below, and shows it on an image.
class FennicTextureExample : public Script {
public:
    Ref<Engine::Image> Image;

    const Shared<Texture2D>& Texture() const { return _texture; }

    void OnCreated() override;
    void OnStarted() override;

    static void Describe(TypeBuilder<FennicTextureExample>& type);

private:
    Shared<Texture2D> _texture;
};

}  // namespace Tavo::Render::Draw::Samples
