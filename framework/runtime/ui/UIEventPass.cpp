#include "framework/runtime/ui/UIEventPass.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/runtime/ui/UIEventListener.h"

namespace Tavo::UI {

Ref<UIEventPass> UIEventPass::Get(Ref<SceneObject> object) { return Extension::GetOrAddComponent<UIEventPass>(object); }

void UIEventPass::OnCreated() { UIEventListener::Get(GetSceneObject()); }

List<Ref<SceneObject>> UIEventPass::ObjectsBeneath(const BaseEventData& data) {
    const auto* pointer = dynamic_cast<const PointerEventData*>(&data);
    if (!pointer) return {};

    List<Ref<SceneObject>> objects;
    for (const RaycastResult& hit : EventSystem::RaycastAll(pointer->Position))
        if (hit.Target != pointer->CurrentRaycast.Target && !EventPassList.Contains(hit.Target))
            objects.Add(hit.Target);
    return objects;
}

void UIEventPass::Describe(TypeBuilder<UIEventPass>& type) {
    type.Base<Script>().Field("PassOnlyOnce", &UIEventPass::PassOnlyOnce);
}

}  // namespace Tavo::UI
