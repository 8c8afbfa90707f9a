/*
 * Keeps one list of reusable objects per class, in a table keyed by the C++ type. An object is
 * made once and then moves between the idle and the handed-out set of its list, while `_owned`
 * keeps it alive. Spawning picks the list by the type asked for, `DeSpawn` by the object's own
 * runtime class.
 */
#include "framework/tween/core/manager/VeloraPool.h"

#include "engine/reflect/Type.h"

namespace Tavo::Velora {

Ref<Object> VeloraPoolList::PreLoad() {
    const Ref<Object> instance = _owned.emplace_back(_make()).get();
    DeSpawnList.Add(instance);
    return instance;
}

Ref<Object> VeloraPoolList::Spawn() {
    const Ref<Object> instance = DeSpawnList.IsEmpty() ? PreLoad() : DeSpawnList.Front();
    // `PreLoad` files its new object as idle too, so this removal serves both cases and keeps the
    // object in one set only.
    DeSpawnList.Remove(instance);
    SpawnList.Add(instance);
    return instance;
}

void VeloraPoolList::DeSpawn(Ref<Object> instance) {
    if (SpawnList.Remove(instance)) DeSpawnList.Add(instance);
}

bool VeloraPoolList::Contains(Ref<Object> instance) const {
    return SpawnList.Contains(instance) || DeSpawnList.Contains(instance);
}

namespace VeloraPool {
namespace {

Dictionary<std::type_index, Shared<VeloraPoolList>>& Lists() {
    // Never destroyed: what idle callbacks captured may not be fit to be released after the engine has gone.
    static auto& lists = *new Dictionary<std::type_index, Shared<VeloraPoolList>>;
    return lists;
}

int Total(int (VeloraPoolList::*count)() const) {
    int total = 0;
    for (const auto& [type, list] : Lists()) total += (*list.*count)();
    return total;
}

}  // namespace

const Dictionary<std::type_index, Shared<VeloraPoolList>>& PoolListDic() { return Lists(); }

VeloraPoolList& GetPoolList(const std::type_info& type, VeloraPoolList::Maker make) {
    auto& list = Lists().FindOrAdd(type);
    // The maker counts only on the first request for a class. The list lives behind a `Shared`, so
    // the reference that `GetPoolList<T>` caches stays valid while the dictionary grows.
    if (!list) list = Shared(std::make_shared<VeloraPoolList>(type, std::move(make)));
    return *list;
}

VeloraPoolList& GetPoolList(const Type& type) {
    // The bare pointer is released here because `_owned` takes it over. The maker holds `type` by
    // reference, so the description must outlive the list.
    return GetPoolList(type.Info(), [&type] { return type.CreateObject().release(); });
}

Ref<Object> Spawn(const Type& type) { return GetPoolList(type).Spawn(); }

Ref<Object> PreLoad(const Type& type) { return GetPoolList(type).PreLoad(); }

void DeSpawn(Ref<Object> instance) {
    const Object* object = instance.Get();
    if (!object) return;
    if (const auto* list = Lists().Find(typeid(*object))) (*list)->DeSpawn(instance);
}

int Count() { return Total(&VeloraPoolList::Count); }

int ActiveCount() { return Total(&VeloraPoolList::ActiveCount); }

int DeActiveCount() { return Total(&VeloraPoolList::DeActiveCount); }

}  // namespace VeloraPool
}  // namespace Tavo::Velora
