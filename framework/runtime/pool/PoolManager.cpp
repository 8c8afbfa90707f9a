/*
 * Creates pools by name and advances them each frame. Looking up an unknown name goes through
 * CreatePool, which makes the parent object first because the pool needs it.
 */
#include "framework/runtime/pool/PoolManager.h"

namespace Tavo::Pool {

Shared<EntityPool> PoolManager::operator[](const std::string& poolName) {
    const auto* pool = _poolDic.Find(poolName);
    return pool ? *pool : CreatePool(poolName);
}

Shared<EntityPool> PoolManager::CreatePool(const std::string& poolName, int maxTemplates, bool autoDestory,
                                           float autoDestoryIntervial) {
    // Claiming the name comes first: a duplicate throws here, before a scene object has been made
    // for it.
    Ref<Transform>& parent = _transDic.Add(poolName, nullptr);
    parent = SceneObject::Create(poolName, GetTransform())->GetTransform();
    auto pool = MakeShared<EntityPool>(parent, maxTemplates, autoDestory, autoDestoryIntervial);
    _poolDic.Add(poolName, pool);
    _poolList.Add(pool);
    return pool;
}

void PoolManager::Clear(bool destroy) {
    for (const auto& [name, pool] : _poolDic) pool->Clear(destroy);
    for (const auto& [name, parent] : _transDic)
        if (destroy && parent) Destroy(parent->GetSceneObject());
    _poolDic.Clear();
    _transDic.Clear();
}

void PoolManager::OnFrame() {
    // The count is read again on each pass, so a pool created during Frame is advanced too.
    for (int i = 0; i < _poolList.Count(); ++i) _poolList[i]->Frame();
}

}  // namespace Tavo::Pool
