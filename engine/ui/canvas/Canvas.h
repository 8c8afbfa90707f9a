#pragma once

#include "engine/ui/UIComponent.h"

namespace Tavo::inline Engine {

enum class CanvasMode {
    Overlay,  ///< Fills the screen, over everything. World units are pixels.
    Camera,   ///< Fills its camera's view, at the plane distance. With no camera it is an overlay.
    World,    ///< Stands where its transform puts it, for every camera that sees its layer.
};
TAVO_ENUM(CanvasMode, Overlay, Camera, World)

/// The root of a tree of graphics, which are drawn in the tree's order and hit in the reverse.
///
/// A canvas inside another is part of that one; disabling it hides what is below it.
class Canvas : public UIComponent {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    Ref<Engine::Camera> Camera;
    float PlaneDistance = 100;
    int SortingOrder = 0;  ///< Higher is in front.

    bool IsOverlay() const { return Mode == CanvasMode::Overlay || (Mode == CanvasMode::Camera && !Camera); }
    /// What maps screen points onto it: null for an overlay, and the main camera for a world canvas that names none.
    Ref<Engine::Camera> EventCamera() const;
    /// Screen pixels to one of its units.
    float ScaleFactor() const;
    /// Takes the screen's size and place, unless it stands in the world or in another canvas.
    void FitToScreen();

    /// The outermost canvas at or above the node, or null.
    static Ref<Canvas> RootOf(const SceneNode& node);
    /// The enabled outermost canvases, from back to front.
    static List<Ref<Canvas>> Roots();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<Canvas>& type);

private:
    /// Whether no canvas stands above it, which unlike `RootOf` needs no list.
    bool IsRoot() const;
};

}  // namespace Tavo::inline Engine
