/*
 * Copies an object tree in two passes: first bare objects and components, noted as pairs of
 * original and copy, then their stored members.
 */
#include "engine/scene/Instantiate.h"

#include "engine/reflect/Cloner.h"

namespace Tavo::inline Engine {
namespace {

using NodePairs = std::vector<std::pair<Ref<SceneNode>, Ref<SceneNode>>>;

void CopyStructure(const Ref<SceneObject>& source, const Ref<SceneObject>& copy, NodePairs& pairs) {
    pairs.emplace_back(source, copy);
    for (const Ref<Component>& component : source->GetComponents<Component>())
        pairs.emplace_back(component, copy->AddComponent(component->GetType()));
    for (const Ref<Transform>& child : source->GetTransform()->Children())
        CopyStructure(child->GetSceneObject(), SceneObject::Create({}, copy->GetTransform()), pairs);
}

}  // namespace

Ref<SceneNode> CopyOutsideScene(Ref<SceneNode> original) {
    NodePairs pairs;
    const Ref<SceneObject> source = original->GetSceneObject();
    CopyStructure(source, SceneObject::CreateOutsideScene({}), pairs);

    Cloner cloner;
    // All pairs are registered before any member is copied, so that a reference to a node later in
    // the tree also leads to its copy.
    for (const auto& [from, to] : pairs) cloner.Redirect(*from, *to);
    for (const auto& [from, to] : pairs) cloner.CopyMembers(*from, *to);
    // `original` is the source object or one of its components, so its pair is there to be found.
    return std::ranges::find(pairs, original, &NodePairs::value_type::first)->second;
}

}  // namespace Tavo::inline Engine
