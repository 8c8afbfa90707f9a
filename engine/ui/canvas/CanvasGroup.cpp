/*
 * Decides whether the groups at and above a node let it be used.
 */
#include "engine/ui/canvas/CanvasGroup.h"

namespace Tavo::inline Engine {

bool CanvasGroup::AllowsInteraction(const SceneNode& node) {
    // One enabled group that is not interactable is enough to forbid it, whatever the others say.
    // With no group at all the answer is true.
    return std::ranges::all_of(node.GetComponentsInParent<CanvasGroup>(true),
                               [](const Ref<CanvasGroup>& group) { return group->Interactable || !group->Enabled(); });
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<UIComponent>()
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts)
        .StoredProperty("Alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

}  // namespace Tavo::inline Engine
