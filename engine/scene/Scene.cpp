/*
 * Searches the one scene, replaces it and empties it, all through the shared `SceneContents`.
 * Searches by name and tag build on the search by type, walking the transforms of active objects.
 * Destruction is in two stages: nodes are torn down first, and their memory is freed later in
 * `CollectDestroyed`, when their code no longer runs.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneContents.h"
#include "engine/scene/frame/Application.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {

SceneContents& SceneContents::Get() {
    static auto& contents = *new SceneContents;  // Never destroyed: objects go in DestroyAll, with their steps.
    return contents;
}

// Builds a new list, so a caller can destroy roots while walking it.
List<Ref<SceneObject>> Scene::Roots() {
    List<Ref<SceneObject>> roots;
    for (const Transform* root : SceneContents::Get().Roots) roots.Add(root->GetSceneObject());
    return roots;
}

List<Ref<Component>> Scene::FindAllOfType(const Type& type, bool includeInactive) {
    List<Ref<Component>> found;
    // Roots are checked here because a node's own search tests the objects it moves on to, not the
    // one it starts from.
    for (const Ref<SceneObject>& root : Roots())
        if (includeInactive || root->ActiveSelf()) found.AddRange(root->GetComponentsInChildren(type, includeInactive));
    return found;
}

Ref<Component> Scene::FindOfType(const Type& type, bool includeInactive) {
    for (const Ref<SceneObject>& root : Roots()) {
        if (!includeInactive && !root->ActiveSelf()) continue;
        if (const auto found = root->GetComponentInChildren(type, includeInactive)) return found;
    }
    return nullptr;
}

Ref<SceneObject> Scene::Find(std::string_view name) {
    for (const Ref<Transform>& transform : FindAllOfType<Transform>())
        if (transform->Name() == name) return transform->GetSceneObject();
    return nullptr;
}

List<Ref<SceneObject>> Scene::FindWithTag(std::string_view tag) {
    List<Ref<SceneObject>> found;
    // An empty tag finds nothing, not even objects whose tag is empty.
    for (const Ref<Transform>& transform : FindAllOfType<Transform>())
        if (!tag.empty() && transform->GetSceneObject()->Tag() == tag) found.Add(transform->GetSceneObject());
    return found;
}

int Scene::ObjectCount() { return static_cast<int>(SceneContents::Get().Objects.size()); }

void Scene::Replace(std::span<const Ref<SceneObject>> roots) {
    static bool hasLoaded = false;
    // The flag flips before any step runs, so a `Replace` called from within the first one counts
    // as a later one.
    const bool isFirst = !std::exchange(hasLoaded, true);
    // Tearing down one root may destroy another, whose reference is then null.
    for (const Ref<SceneObject>& root : Roots())
        if (root && !root->IsKeptAcrossScenes()) DestroyImmediate(root);

    if (isFirst) Application::BeforeFirstScene();
    Time::MarkSceneLoad();
    // The old roots are gone and the load is marked by now, so the first steps of the new objects
    // see neither the old scene nor its load time.
    SceneObject::EnterScene(roots);
    if (isFirst) Application::AfterFirstScene();
}

void Scene::CollectDestroyed() {
    SceneContents& scene = SceneContents::Get();
    // Teardown steps and destructors may add to both lists.
    for (std::size_t i = 0; i < scene.Doomed.size(); ++i) {
        // Taken by index and copied, since the vector may grow and move its elements during the
        // teardown. It is null if the node has already gone, for instance along with its object.
        const Ref<SceneNode> node = scene.Doomed[i];
        if (node) node->Guarded([&] { DestroyImmediate(node); });
    }
    // Entries added during the loop were handled by it. Memory then goes in rounds: each takes the
    // whole list out first, so destructors add to a fresh one, until a round adds nothing.
    scene.Doomed.clear();
    while (!scene.Remains.empty()) std::exchange(scene.Remains, {});
}

void Scene::DestroyAll() {
    // Disable steps talk to managers and pools, so all of those run while everything is still there.
    for (const Ref<SceneObject>& root : Roots())
        if (root) root->SetActive(false);
    // Reads the roots anew, as the disable steps may have changed them.
    for (const Ref<SceneObject>& root : Roots()) DestroyImmediate(root);

    SceneContents& scene = SceneContents::Get();
    // Reaches what hangs from no root, such as templates. It only queues them, because erasing
    // from the map would break this walk; `CollectDestroyed` then does the work.
    for (const auto& [id, object] : scene.Objects) Destroy(object.get());
    CollectDestroyed();
}

}  // namespace Tavo::inline Engine
