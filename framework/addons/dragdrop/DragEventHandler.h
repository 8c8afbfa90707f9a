#pragma once

#include <optional>

#include "engine/base/maths/LayerMask.h"
#include "engine/base/maths/Vector2.h"
#include "engine/scene/Script.h"

namespace Tavo::DragDrop {

class DragItem;

/// Turns the primary pointer into drags of scene items: a press picks the item under it with a physics ray, and a
/// release lets it go. It handles one item at a time, and there is one for the run, made on first use.
class DragEventHandler : public Script {
public:
    /// Set once the instance has gone at the end of the run; `Ins` is then null.
    static inline bool ApplicationIsQuitting = false;
    static inline Ref<DragEventHandler> Instance;

    /// The layers that the press looks at; worked out once from the items registered at the first press.
    std::optional<LayerMask> DragItemLayer;
    bool IsMouseButtonDown = false;
    Ref<DragDrop::DragItem> DragItem;
    Vector2 MouseStartPosition;

    /// The handler of the scene, made on its own object when there is none; null while the run is ending.
    static Ref<DragEventHandler> Ins();

    void OnEnabled() override { IsMouseButtonDown = false; }
    void OnFrame() override { UpdateImpl(); }
    void OnTeardown() override;
    void UpdateImpl();
    LayerMask GetDragItemLayer();
    /// The item under the pointer, or null.
    virtual Ref<DragDrop::DragItem> RayCheck();

    static void Describe(TypeBuilder<DragEventHandler>& type);

private:
    void LetGo();
};

}  // namespace Tavo::DragDrop
