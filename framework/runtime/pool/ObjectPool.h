/*
 * Keeps one list for each distinct source and sends calls on to it. Spawn finds the list by its
 * source, lets it reuse or make an instance, and then shows the result to the hook. DeSpawn is
 * given no source, so it looks for the list that has the instance out. The counts are added up
 * from the lists on each call.
 */
#pragma once

#include "engine/base/value/Value.h"
#include "framework/extension/collections/Sequence.h"
#include "framework/runtime/pool/IPool.h"
#include "framework/runtime/pool/ObjectPoolList.h"

namespace Tavo::Pool {

/// A pool of plain objects. A subclass of the list decides how they are made and disposed of.
template <class TSource, class TResult, class TPoolList = ObjectPoolList<TSource, TResult>>
class ObjectPool : public IPool<TSource, TResult, TPoolList> {
public:
    using Hook = typename IPool<TSource, TResult, TPoolList>::Hook;

    Hook OnSpawn() const override { return {}; }
    Hook OnDeSpawn() const override { return {}; }
    Dictionary<TSource, Shared<TPoolList>>& Cache() override { return _cache; }

    int Count() const override { return SpawnCount() + DeSpawnCount(); }
    int SpawnCount() const override { return Sum(&TPoolList::SpawnCount); }
    int DeSpawnCount() const override { return Sum(&TPoolList::DeSpawnCount); }

    /// Made on first use. Throws ArgumentError for a null source.
    virtual TPoolList& GetPoolList(const TSource& source) {
        if (Extension::IsNullReference(source)) throw ArgumentError("The source is null.");
        // A source seen for the first time gets a null entry here; the reference then puts the new
        // list straight into the dictionary.
        Shared<TPoolList>& list = Cache().FindOrAdd(source);
        if (!list) list = MakeShared<TPoolList>();
        return *list;
    }

    using ISpawner<TSource, TResult>::Spawn;
    Shared<TResult> Spawn(const TSource& source) override {
        Shared<TResult> instance = GetPoolList(source).Spawn(source);
        // The list already counts the instance as out when the hook runs.
        if (const Hook hook = OnSpawn()) hook(instance);
        return instance;
    }

    void DeSpawn(Shared<TResult> instance, bool destroy = false) override {
        // An instance that no list has out falls through the loop, and no hook sees it.
        for (const auto& entry : Cache()) {
            TPoolList& list = *entry.second;
            if (!list.SpawnList.Contains(instance)) continue;
            if (const Hook hook = OnDeSpawn()) hook(instance);
            return list.DeSpawn(instance, destroy);
        }
    }

    void DeSpawnAll(bool destroy = false) override {
        for (const auto& list : Cache().Values()) list->DeSpawnAll(destroy);
    }

private:
    int Sum(auto count) const {
        int sum = 0;
        for (const auto& entry : _cache) sum += std::invoke(count, *entry.second);
        return sum;
    }

    Dictionary<TSource, Shared<TPoolList>> _cache;
};

}  // namespace Tavo::Pool
