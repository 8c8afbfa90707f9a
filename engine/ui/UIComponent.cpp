/*
 * Sees to it that an interface component's object has a RectTransform.
 */
#include "engine/ui/UIComponent.h"

namespace Tavo::inline Engine {

Ref<RectTransform> UIComponent::GetRectTransform() const {
    const auto rect = GetTransform().As<RectTransform>();
    return rect ? rect : GetSceneObject()->AddComponent<RectTransform>();
}

// Asked for its effect: it adds the RectTransform where there is none.
void UIComponent::OnCreated() { GetRectTransform(); }

void UIComponent::Describe(TypeBuilder<UIComponent>& type) { type.Base<Component>(); }

}  // namespace Tavo::inline Engine
