#pragma once

#include "engine/base/maths/Vector2Int.h"
#include "game/kit/touch/TouchArea.h"

namespace Tavo::inline Engine {
class Texture2D;
}

namespace Tavo::Game {

/// Paints round dabs into a texture where the finger touches the target, which needs a mesh collider to give texture
/// coordinates.
class PaintArea : public TouchArea {
public:
    Ref<Engine::Renderer> TargetRenderer;
    Color ClearColor = Color::White();
    Color PaintColor = Color::Black();
    int PaintSize = 10;  ///< A dab's radius, in pixels.
    Vector2Int TexSize{512, 512};

    Shared<Texture2D> TargetTexture;  ///< Made in the creation step.

    void OnCreated() override;

    using TouchArea::Init;
    /// Wipes the painting and shows it on the renderer.
    virtual void Init();
    virtual void PaintStart() { _paintCount = 0; }
    virtual void PaintEnd() {}
    /// Paints at the last hit, and on the way there from the one before.
    virtual void Paint(Vector3 touchPos);
    /// One dab.
    virtual void PaintImpl(Vector3 touchPos, Vector2 uv);

    static void Describe(TypeBuilder<PaintArea>& type);

private:
    void PaintGap(Vector3 touchPos, Vector2 uv);
    Vector2 ToPixels(Vector2 uv) const;

    int _paintCount = 0;
    Vector2 _lastPaintUv;
    Vector3 _lastTouchPos;
};

}  // namespace Tavo::Game
