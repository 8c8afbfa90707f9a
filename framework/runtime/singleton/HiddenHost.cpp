/*
 * Looks for a placed component before it makes one, so the teardown check bars only creation: a
 * component that is found is returned even then.
 */
#include "framework/runtime/singleton/HiddenHost.h"

#include "engine/scene/Scene.h"
#include "engine/scene/frame/Application.h"

namespace Tavo::Singleton {

Ref<Component> FindOrCreateHost(const Type& type) {
    if (const auto placed = Scene::FindOfType(type)) return placed;
    if (Application::IsTearingDown()) return nullptr;
    const auto host = SceneObject::Create(type.Name());
    host->SetHideFlags(HideFlags::HideAndDontSave);
    host->KeepAcrossScenes();
    return host->AddComponent(type);
}

}  // namespace Tavo::Singleton
