#pragma once

namespace Tavo::inline Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class Transform;

/// The first canvas, group, graphic and mask of a node, found in one walk over its components, for what walks a
/// canvas's tree in every frame. They stay valid while the node's components do.
struct CanvasParts {
    Engine::Canvas* Canvas = nullptr;
    CanvasGroup* Group = nullptr;
    Engine::Graphic* Graphic = nullptr;
    Engine::Mask* Mask = nullptr;

    explicit CanvasParts(const Transform& node);

    /// The component if it is there, active and enabled, or null.
    template <class T>
    static T* Running(T* component) {
        return component && component->IsActiveAndEnabled() ? component : nullptr;
    }
};

}  // namespace Tavo::inline Engine
