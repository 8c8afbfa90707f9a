/*
 * Stores what an object asks of a layout as one vector for each kind of size, X for width and Y
 * for height, so that Override can pick a value by axis.
 */
#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Tavo::inline Engine {

/// Says what size its object asks of a layout. A negative value leaves that to the content.
class LayoutElement : public UIComponent {
public:
    float MinWidth() const { return _min.X; }
    void SetMinWidth(float value) { Change(_min.X, value); }
    float MinHeight() const { return _min.Y; }
    void SetMinHeight(float value) { Change(_min.Y, value); }
    float PreferredWidth() const { return _preferred.X; }
    void SetPreferredWidth(float value) { Change(_preferred.X, value); }
    float PreferredHeight() const { return _preferred.Y; }
    void SetPreferredHeight(float value) { Change(_preferred.Y, value); }
    float FlexibleWidth() const { return _flexible.X; }
    void SetFlexibleWidth(float value) { Change(_flexible.X, value); }
    float FlexibleHeight() const { return _flexible.Y; }
    void SetFlexibleHeight(float value) { Change(_flexible.Y, value); }
    /// The parent's layout group leaves the object alone.
    bool IgnoreLayout() const { return _ignoresLayout; }
    void SetIgnoreLayout(bool value) { Change(_ignoresLayout, value); }

    void Override(LayoutSize& size, RectAxis axis) const;

    // LayoutGroup heeds IgnoreLayout only while the element is enabled, so turning the component
    // on or off can change the arrangement without a change to its fields.
    void OnEnabled() override { Layout::MarkDirty(*this); }
    void OnDisabled() override { Layout::MarkDirty(*this); }

    static void Describe(TypeBuilder<LayoutElement>& type);

private:
    // Marks the layout only when Assign returns true. A setter that wrote its field directly would
    // leave the old arrangement standing.
    template <class T>
    void Change(T& field, T value) {
        if (Assign(field, value)) Layout::MarkDirty(*this);
    }

    Vector2 _min{-1, -1};
    Vector2 _preferred{-1, -1};
    Vector2 _flexible{-1, -1};
    bool _ignoresLayout = false;
};

}  // namespace Tavo::inline Engine
