#include "framework/runtime/pool/EntityPoolList.h"

#include <fmt/format.h>

#include "engine/scene/Instantiate.h"

namespace Tavo::Pool {
namespace {

Ref<SceneObject> TakeFront(Set<Ref<SceneObject>>& instances) {
    const Ref<SceneObject> front = instances.Front();
    instances.Remove(front);
    return front;
}

/// Drops the destroyed ones that it meets on the way.
Ref<SceneObject> TakeOldest(Set<Ref<SceneObject>>& instances) {
    Ref<SceneObject> instance;
    while (!instance && !instances.IsEmpty()) instance = TakeFront(instances);
    return instance;
}

}  // namespace

Ref<SceneObject> EntityPoolList::SpawnObject(Ref<SceneObject> original, Ref<Transform> parent, Vector3 position) {
    Ref<SceneObject> instance = TakeOldest(_deSpawnList);
    if (!instance) {
        instance = Instantiate(original, position, Quaternion::Identity(), parent);
        if (!instance) return nullptr;  // Its first steps destroyed it.
        instance->SetName(fmt::format("{}_{}", original->Name(), SpawnTemplatesCount() + 1));
        if (!parent && Parent) instance->GetTransform()->SetParent(Parent, false);
    }

    const Ref<Transform> transform = instance->GetTransform();
    if (parent) {
        transform->SetParent(parent, false);
        transform->SetLocalPosition(position);
    } else {
        transform->SetPosition(position);
    }
    transform->SetLocalScale(Vector3::One());
    transform->SetLocalRotation(Quaternion::Identity());

    instance->SetActive(true);
    if (instance && !_deSpawnList.Contains(instance)) _spawnList.TryAdd(instance);
    return instance;
}

void EntityPoolList::DeSpawn(Ref<SceneNode> instance, bool destroy) {
    const Ref<SceneObject> object = instance->GetSceneObject();
    if (_deSpawnList.Contains(object)) return;
    _spawnList.Remove(object);
    if (destroy) return Destroy(object);

    _deSpawnList.Add(object);
    object->GetTransform()->SetParent(Parent);
    if (object) object->SetActive(false);
}

void EntityPoolList::DeSpawnAll(bool destroy) {
    // A copy, since the steps of one instance may give back others.
    for (const auto& instance : List<Ref<SceneObject>>(_spawnList.begin(), _spawnList.end()))
        if (_spawnList.Remove(instance) && instance) DeSpawn(instance, destroy);
}

void EntityPoolList::AutoDestroy() {
    auto& instances = _deSpawnList.IsEmpty() ? _spawnList : _deSpawnList;
    if (!instances.IsEmpty()) Destroy(TakeFront(instances));
}

void EntityPoolList::Clear(bool destroy) {
    for (auto* instances : {&_spawnList, &_deSpawnList}) {
        if (destroy)
            for (const auto& instance : *instances) Destroy(instance);
        instances->Clear();
    }
}

}  // namespace Tavo::Pool
