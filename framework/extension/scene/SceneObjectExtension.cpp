/*
 * Reads and changes a scene object through its components, its place in the hierarchy, its layer
 * and its tag. The type-based forms here carry the work for the header's templates, which pass
 * TypeOf<T>() on to them. Layer masks go through ContainLayer for tests and through GetLayerIndex
 * for assignment, since an object holds one layer index while a mask can hold several. The
 * measuring functions at the end combine what the particle, renderer and mesh filter extensions
 * report. Nothing is kept between calls.
 */
#include "framework/extension/scene/SceneObjectExtension.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/Animation.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "framework/extension/physics/LayerMaskExtension.h"
#include "framework/extension/rendering/MeshFilterExtension.h"
#include "framework/extension/rendering/ParticleSystemExtension.h"
#include "framework/extension/rendering/RendererExtension.h"

namespace Tavo::Extension::inline SceneObjectExtension {

bool HasRigidbody(Ref<SceneNode> node) { return HasComponent<Rigidbody>(node); }

bool HasAnimation(Ref<SceneNode> node) { return HasComponent<Animation>(node); }

bool HasAnimator(Ref<SceneNode> node) { return HasComponent<Animator>(node); }

// Looks before it adds, so repeated calls give back the component that is already there.
Ref<Component> GetOrAddComponent(Ref<SceneNode> node, const Type& type) {
    const Ref<Component> present = node->GetComponent(type);
    return present ? present : node->GetSceneObject()->AddComponent(type);
}

bool DestroyComponent(Ref<SceneNode> node, const Type& type) {
    const Ref<Component> component = node->GetComponent(type);
    if (!component) return false;
    // Takes away only the component that was found: with two of the type on the object, one is
    // left.
    DestroyImmediate(component);
    return true;
}

List<Ref<SceneObject>> CreateChild(Ref<SceneObject> object, std::string_view pathName, char splitChar) {
    List<Ref<SceneObject>> chain;
    // With "a/b" the pieces start at 0 and 2, and start = 4 ends the loop. The test is <= so that
    // an empty path still gives one piece, with an empty name; the chain therefore has a front
    // below.
    for (std::size_t start = 0; start <= pathName.size();) {
        const std::size_t end = std::min(pathName.find(splitChar, start), pathName.size());
        const std::string name(pathName.substr(start, end - start));
        if (!chain.IsEmpty())
            chain.Add(SceneObject::Create(name, chain.Back()->GetTransform()));
        else
            chain.Add(object->IsTemplate() ? SceneObject::CreateOutsideScene(name) : SceneObject::Create(name));
        start = end + 1;
    }
    // Only the top is attached, as the deeper objects already hang below it.
    chain.Front()->GetTransform()->SetParent(object->GetTransform());
    return chain;
}

int Depth(Ref<SceneNode> node) {
    int depth = 0;
    // A root gives 0; the Wagon of "/Level/Train/Wagon" gives 2.
    for (Ref<Transform> above = node->GetTransform()->Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

// An empty list gives true here, but false in ContainOneOfLayers.
bool ContainLayers(Ref<SceneObject> object, const List<LayerMask>& masks) {
    return std::ranges::all_of(masks, [&](LayerMask mask) { return ContainLayer(object, mask); });
}

bool ContainOneOfLayers(Ref<SceneObject> object, const List<LayerMask>& masks) {
    return std::ranges::any_of(masks, [&](LayerMask mask) { return ContainLayer(object, mask); });
}

void SetLayer(Ref<SceneObject> object, LayerMask mask) { object->SetLayer(GetLayerIndex(mask)); }

void SetLayerRecursion(Ref<SceneObject> object, LayerMask mask) { SetLayerRecursion(object, GetLayerIndex(mask)); }

// Going by transforms reaches the object itself and its descendants, whatever other components
// they have.
void SetLayerRecursion(Ref<SceneObject> object, int layerIndex) {
    for (const auto& transform : object->GetComponentsInChildren<Transform>(true))
        transform->GetSceneObject()->SetLayer(layerIndex);
}

void SetTagRecursion(Ref<SceneObject> object, const std::string& tag) {
    for (const auto& transform : object->GetComponentsInChildren<Transform>(true))
        transform->GetSceneObject()->SetTag(tag);
}

float GetParticleDuration(Ref<SceneObject> object, bool includeChildren, bool includeInactive, bool allowLoop) {
    if (!includeChildren) {
        const auto own = object->GetComponent<ParticleSystem>();
        return own ? GetDuration(own, allowLoop) : -1;
    }
    // A start of -1 keeps "nothing found" apart from a duration of 0.
    float longest = -1;
    for (const auto& system : object->GetComponentsInChildren<ParticleSystem>(includeInactive))
        longest = std::max(longest, GetDuration(system, allowLoop));
    return longest;
}

float GetTrailRendererTime(Ref<SceneObject> object) {
    float longest = 0;
    for (const auto& trail : object->GetComponentsInChildren<TrailRenderer>()) longest = std::max(longest, trail->Time);
    return longest;
}

Bounds GetBounds(Ref<SceneObject> object, bool includeChildren) {
    if (const auto renderer = object->GetComponent<Renderer>())
        return RendererExtension::GetBounds(renderer, includeChildren);
    if (const auto filter = object->GetComponent<MeshFilter>())
        return MeshFilterExtension::GetBounds(filter, includeChildren);
    // Only the object's own components decide, so this point is the result even when a child has a
    // renderer, whatever includeChildren says.
    return {object->GetTransform()->Position(), {}};
}

}  // namespace Tavo::Extension::inline SceneObjectExtension
