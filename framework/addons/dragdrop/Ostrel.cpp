/*
 * Fills the shared group table and the two camera references on first use, and answers from them
 * afterwards.
 */
#include "framework/addons/dragdrop/Ostrel.h"

#include "engine/render/ActiveList.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Layers.h"

namespace Tavo::DragDrop::Ostrel {

Shared<DragGroupData> GetGroupData(const std::string& groupKey) {
    if (const Shared<DragGroupData>* found = GroupDataDic.Find(groupKey)) return *found;
    Shared group(std::make_shared<DragGroupData>());
    group->GroupKey = groupKey;
    return GroupDataDic.Add(groupKey, group);
}

Ref<Camera> GetMainCamera() {
    if (!MainCamera) MainCamera = Camera::Main();
    return MainCamera;
}

Ref<Camera> GetUICamera() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (UICamera) return UICamera;
    const int layer = Layers::NameToLayer("UI");
    // Without a layer of that name there is no bit to look for in the culling masks.
    if (layer < 0) return nullptr;
    for (Camera* camera : ActiveList<Camera>::Items())
        if (camera->CullingMask.Contains(layer)) return UICamera = camera;
    return nullptr;
}

}  // namespace Tavo::DragDrop::Ostrel
