/*
 * Queues controllers whose layout is out of date and arranges them in rounds. Layout::MarkDirty
 * queues a node's controllers and those of the parents around it; Layout::Rebuild empties the
 * queue by depth, width before height. Layout::Measure combines what a node's contents ask for.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Tavo::inline Engine {

namespace {

/// Each level of nesting may take a round. Controllers that never agree go on in the next frame.
constexpr int MostRounds = 16;

List<Ref<LayoutController>> queue;

int DepthOf(Ref<Transform> transform) { return transform ? 1 + DepthOf(transform->Parent()) : 0; }

}  // namespace

void LayoutController::SetDirty() {
    // The flag is set only if the controller is enabled, and it keeps a controller from being
    // queued twice.
    if (IsActiveAndEnabled() && !std::exchange(_isQueued, true)) queue.Add(this);
}

void LayoutController::OnEnabled() { MarkOwnLayoutDirty(); }
void LayoutController::OnDisabled() { MarkOwnLayoutDirty(); }
void LayoutController::MarkOwnLayoutDirty() { Layout::MarkDirty(*this); }
void LayoutController::Describe(TypeBuilder<LayoutController>& type) { type.Base<UIComponent>(); }

LayoutSize Layout::Measure(const SceneNode& node, RectAxis axis) {
    LayoutSize size;
    for (const Ref<ILayoutContent>& content : node.GetComponents<ILayoutContent>()) {
        if (!content.As<Component>()->Enabled()) continue;
        const LayoutSize asked = content->Measure(axis);
        size = {std::max(size.Min, asked.Min), std::max(size.Preferred, asked.Preferred),
                std::max(size.Flexible, asked.Flexible)};
    }
    // Applied after the contents, so it can replace their sizes; the preferred size is then raised
    // to the minimum if needed.
    if (const auto element = node.GetComponent<LayoutElement>(); element && element->Enabled())
        element->Override(size, axis);
    size.Preferred = std::max(size.Preferred, size.Min);
    return size;
}

void Layout::MarkDirty(const SceneNode& node) {
    const auto markOwn = [](const SceneNode& at) {
        const auto controllers = at.GetComponents<LayoutController>();
        for (const Ref<LayoutController>& controller : controllers) controller->SetDirty();
        return !controllers.IsEmpty();
    };
    const Ref<Transform> transform = node.GetTransform();
    if (!transform) return;
    markOwn(node);
    // Climbs until a parent has no controller: two nested groups in a plain panel are both queued,
    // and nothing above the panel is.
    for (Ref<Transform> parent = transform->Parent(); parent && markOwn(*parent);) parent = parent->Parent();
}

void Layout::Rebuild() {
    for (int round = 0; round < MostRounds && !queue.IsEmpty(); ++round) {
        // Taking the queue away lets controllers that become dirty meanwhile wait for the next
        // round without disturbing this loop.
        List<Ref<LayoutController>> due = std::exchange(queue, {});
        due.RemoveAll([](const Ref<LayoutController>& controller) { return !controller; });
        // Parents go first, because the size they give a child is what its own controller works
        // from.
        std::ranges::stable_sort(due.Span(), {},
                                 [](const auto& controller) { return DepthOf(controller->GetTransform()); });
        for (const Ref<LayoutController>& controller : due) {
            // Cleared before arranging, so that a change made by Arrange can queue the controller
            // again.
            controller->_isQueued = false;
            if (!controller->IsActiveAndEnabled()) continue;
            controller->Guarded([&] {
                controller->Arrange(RectAxis::Horizontal);
                controller->Arrange(RectAxis::Vertical);
            });
        }
    }
}

}  // namespace Tavo::inline Engine
