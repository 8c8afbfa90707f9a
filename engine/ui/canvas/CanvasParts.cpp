/*
 * Walks a node's UI components once and offers each to four typed slots. A slot keeps the first
 * component that casts to its type, so a later duplicate changes nothing.
 */
#include "engine/ui/canvas/CanvasParts.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tavo::inline Engine {

namespace {

template <class T>
void Take(T*& first, Object& component) {
    if (!first) first = SceneNode::Cast<T>(component);
}

}  // namespace

CanvasParts::CanvasParts(const Transform& node) {
    node.ForEachComponent<UIComponent>([this](Object& component, UIComponent&) {
        Take(Canvas, component);
        Take(Group, component);
        Take(Graphic, component);
        Take(Mask, component);
    });
}

}  // namespace Tavo::inline Engine
