#include "framework/runtime/pool/EntityPool.h"

#include "engine/scene/frame/Time.h"

namespace Tavo::Pool {

EntityPool::EntityPool(Ref<Transform> parent, int maxTemplates, bool autoDestroy, float autoDestroyInterval)
    : _parent(parent) {
    Set(maxTemplates, autoDestroy, autoDestroyInterval);
}

void EntityPool::Set(int maxTemplates, bool autoDestroy, float autoDestroyInterval) {
    SetMaxTemplates(maxTemplates);
    AutoDestroy = autoDestroy;
    SetAutoDestroyInterval(autoDestroyInterval);
}

void EntityPool::SetParent(Ref<Transform> parent) {
    if (parent) _parent = parent;
}

void EntityPool::SetMaxTemplates(int count) { _maxTemplates = std::clamp(count, -1, 99999); }

void EntityPool::SetAutoDestroyInterval(float seconds) { _autoDestroyInterval = std::clamp(seconds, 0.1f, 99999.0f); }

EntityPoolList& EntityPool::operator[](Ref<SceneNode> original) {
    const auto* list = _poolListDic.Find(original->GetSceneObject());
    return list ? **list : CreatePoolList(original->GetSceneObject());
}

EntityPoolList& EntityPool::CreatePoolList(Ref<SceneObject> original) {
    return *_poolListDic.Add(original, MakeShared<EntityPoolList>(_parent));
}

Ref<SceneObject> EntityPool::SpawnInactive(Ref<SceneNode> original, Ref<Transform> parent, const OnSpawn& onSpawn) {
    const Ref<SceneObject> instance = Spawn(original->GetSceneObject(), parent, {}, onSpawn);
    if (instance) instance->SetActive(false);
    return instance;
}

void EntityPool::PreLoad(Ref<SceneNode> original, int count, Ref<Transform> parent, const OnSpawn& onSpawn) {
    List<Ref<SceneObject>> instances;
    for (int i = 0; i < count && original; ++i) instances.Add(SpawnInactive(original, parent, onSpawn));
    for (const auto& instance : instances) DeSpawn(instance);
}

Routine EntityPool::PreLoadAsync(Ref<SceneNode> original, int count, Ref<Transform> parent, int yiledInterval,
                                 OnSpawn onSpawn) {
    const auto pausesAfter = [=](int index) { return yiledInterval != 0 && index % yiledInterval == 0; };
    List<Ref<SceneObject>> instances;
    for (int i = 0; i < count && original; ++i) {
        instances.Add(SpawnInactive(original, parent, onSpawn));
        if (pausesAfter(i)) co_await NextFrame{};
    }
    for (int i = 0; i < instances.Count(); ++i) {
        DeSpawn(instances[i]);
        if (pausesAfter(i)) co_await NextFrame{};
    }
}

void EntityPool::DeSpawn(Ref<SceneNode> instance, bool destroy) {
    if (!instance) return;
    const Ref<SceneObject> object = instance->GetSceneObject();
    for (const auto& [original, list] : _poolListDic)
        if (list->Values().Contains(object)) return list->DeSpawn(object, destroy);
}

void EntityPool::DeSpawnAll(bool destroy) {
    for (const auto& list : _poolListDic.Values()) list->DeSpawnAll(destroy);
}

bool EntityPool::Contains(Ref<SceneObject> instance) const {
    return std::any_of(_poolListDic.begin(), _poolListDic.end(),
                       [&](const auto& entry) { return entry.second->Contains(instance); });
}

void EntityPool::Clear(bool destroy) {
    for (const auto& [original, list] : _poolListDic) list->Clear(destroy);
}

void EntityPool::Frame() {
    if (_maxTemplates <= 0 && !AutoDestroy) return;
    if (AutoDestroy) _autoDestroyTimer += Time::DeltaTime();
    for (const auto& [original, list] : _poolListDic) {
        if (_maxTemplates > 0 && list->AllTemplatesCount() > _maxTemplates) list->AutoDestroy();
        if (AutoDestroy && list->AllTemplatesCount() > 0 && _autoDestroyTimer > _autoDestroyInterval) {
            _autoDestroyTimer = 0;
            list->AutoDestroy();
        }
    }
}

}  // namespace Tavo::Pool
