#include "framework/extension/scene/SceneObjectExtension.h"

namespace Tavo::Extension::inline SceneObjectExtension {

Ref<Component> GetOrAddComponent(Ref<SceneNode> node, const Type& type) {
    const Ref<Component> present = node->GetComponent(type);
    return present ? present : node->GetSceneObject()->AddComponent(type);
}

bool DestroyComponent(Ref<SceneNode> node, const Type& type) {
    const Ref<Component> component = node->GetComponent(type);
    if (!component) return false;
    DestroyImmediate(component);
    return true;
}

List<Ref<SceneObject>> CreateChild(Ref<SceneObject> object, std::string_view pathName, char splitChar) {
    List<Ref<SceneObject>> chain;
    for (std::size_t start = 0; start <= pathName.size();) {
        const std::size_t end = std::min(pathName.find(splitChar, start), pathName.size());
        const std::string name(pathName.substr(start, end - start));
        if (!chain.IsEmpty())
            chain.Add(SceneObject::Create(name, chain.Back()->GetTransform()));
        else
            chain.Add(object->IsTemplate() ? SceneObject::CreateOutsideScene(name) : SceneObject::Create(name));
        start = end + 1;
    }
    chain.Front()->GetTransform()->SetParent(object->GetTransform());
    return chain;
}

int Depth(Ref<SceneNode> node) {
    int depth = 0;
    for (Ref<Transform> above = node->GetTransform()->Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

bool ContainLayers(Ref<SceneObject> object, const List<LayerMask>& masks) {
    return std::ranges::all_of(masks, [&](LayerMask mask) { return ContainLayer(object, mask); });
}

bool ContainOneOfLayers(Ref<SceneObject> object, const List<LayerMask>& masks) {
    return std::ranges::any_of(masks, [&](LayerMask mask) { return ContainLayer(object, mask); });
}

void SetLayerRecursion(Ref<SceneObject> object, int layerIndex) {
    for (const auto& transform : object->GetComponentsInChildren<Transform>(true))
        transform->GetSceneObject()->SetLayer(layerIndex);
}

void SetTagRecursion(Ref<SceneObject> object, const std::string& tag) {
    for (const auto& transform : object->GetComponentsInChildren<Transform>(true))
        transform->GetSceneObject()->SetTag(tag);
}

}  // namespace Tavo::Extension::inline SceneObjectExtension
