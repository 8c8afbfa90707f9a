/*
 * Keeps a list of keyed virtual cameras and shows one by activating its scene object and
 * deactivating the others. Every overload of Switch ends in the full one here, which sets the
 * blend, the current view and its targets, then announces the change. The list is filled
 * beforehand, by hand or by AutoCache.
 */
#include "game/core/view/CameraManager.h"

#include <algorithm>

#include "engine/render/camera/Camera.h"

namespace Tavo::Game {

void CameraManager::OnCreated() {
    EntityBaseOf::OnCreated();
    if (!Camera) Camera = Engine::Camera::Main();
    Switch(Default);
}

void CameraManager::Switch(const std::string& key, Ref<Transform> follow, Ref<Transform> lookAt, CameraBlendStyle blend,
                           float blendDuration) {
    // The targets are compared too, so the same key with a new target still goes through. A
    // different blend alone does not count as a change.
    if (Current && CurrentKey == key && Current->Camera->Follow == follow && Current->Camera->LookAt == lookAt) return;
    // Tested before anything is altered, so an unknown key leaves the blend and the active view as
    // they were.
    if (!GetCamera(key)) return;

    // Set before the views are toggled, so that the new blend is in place when the active camera
    // changes.
    Brain->DefaultBlend = {blend, blendDuration};
    for (const Shared<CameraData>& view : CameraList) {
        if (view->Key == key) {
            CurrentKey = key;
            Current = view;
        }
        view->Camera->GetSceneObject()->SetActive(view->Key == key);
    }
    // Both setters dereference Current, which the loop has just set. Null targets clear those that
    // the view had.
    SetFollow(follow);
    SetLookAt(lookAt);
    Dispatch(GameEvent::SwitchCamera, key, follow, lookAt);
}

Shared<CameraData> CameraManager::GetCamera(const std::string& key) const {
    const auto found = std::ranges::find(CameraList, key, &CameraData::Key);
    return found == CameraList.end() ? nullptr : *found;
}

Shared<CameraData> CameraManager::GetCamera(Ref<VirtualCamera> camera) const {
    const auto found = std::ranges::find(CameraList, camera, &CameraData::Camera);
    return found == CameraList.end() ? nullptr : *found;
}

void CameraManager::AutoCache() {
    // Without this, a second run would list each camera twice.
    CameraList.Clear();
    for (const Ref<VirtualCamera>& camera : GetComponentsInChildren<VirtualCamera>(true)) {
        CameraData& view = *CameraList.Add(MakeShared<CameraData>());
        view.Key = camera->Name();
        view.Camera = camera;
    }
}

void CameraManager::Describe(TypeBuilder<CameraManager>& type) {
    type.Base<EntityBase>()
        .Field("Camera", &CameraManager::Camera)
        .Field("Brain", &CameraManager::Brain)
        .Field("Default", &CameraManager::Default)
        .Field("DefaultBlend", &CameraManager::DefaultBlend)
        .Field("BlendDuration", &CameraManager::BlendDuration)
        .Field("CameraList", &CameraManager::CameraList);
}

}  // namespace Tavo::Game
