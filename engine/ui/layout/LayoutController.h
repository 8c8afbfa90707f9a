#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/UIComponent.h"

namespace Tavo::inline Engine {

/// What a rectangle asks for along one axis.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;  ///< Its weight when room is left over.
};

/// A component whose content has a size: a text, a picture, a layout group.
class ILayoutContent {
public:
    /// A height is asked for after the width has been set.
    virtual LayoutSize Measure(RectAxis axis) = 0;

protected:
    ~ILayoutContent() = default;
};

/// A component that sizes its own rectangle or places its children. It works only when something marked it dirty.
class LayoutController : public UIComponent {
public:
    /// Queues it for the next rebuild, if it is enabled.
    void SetDirty();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<LayoutController>& type);

protected:
    virtual void Arrange(RectAxis axis) = 0;

    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (Assign(field, value)) MarkOwnLayoutDirty();
    }

private:
    friend class Layout;

    void MarkOwnLayoutDirty();

    bool _isQueued = false;
};

class Layout {
public:
    /// What the object asks for: the largest of its contents, unless a LayoutElement says otherwise.
    static LayoutSize Measure(const SceneNode& node, RectAxis axis);

    /// Says that the object's size, content or children changed: its controllers and the groups around it are due.
    static void MarkDirty(const SceneNode& node);

    /// Runs what is due, outer controllers first, until everything has settled.
    static void Rebuild();
};

}  // namespace Tavo::inline Engine
