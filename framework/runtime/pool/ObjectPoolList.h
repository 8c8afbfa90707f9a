/*
 * Holds each instance in one of two lists: out or parked. Spawn moves one from parked to out, or
 * makes it when none is parked, and DeSpawn moves it back or disposes of it.
 */
#pragma once

#include <algorithm>

#include "engine/base/containers/List.h"
#include "engine/base/value/Value.h"
#include "framework/runtime/pool/IPool.h"

namespace Tavo::Pool {

/// Reuses the instance that was parked last, with the fields that it had.
template <class TSource, class TResult>
class ObjectPoolList : public IPoolList<TSource, TResult> {
public:
    List<Shared<TResult>> SpawnList;
    List<Shared<TResult>> DeSpawnList;

    int Count() const override { return SpawnCount() + DeSpawnCount(); }
    int SpawnCount() const override { return SpawnList.Count(); }
    int DeSpawnCount() const override { return DeSpawnList.Count(); }

    Shared<TResult> Instantiate(const TSource&) override { return MakeShared<TResult>(); }
    void Destroy(const Shared<TResult>&) override {}

    using ISpawner<TSource, TResult>::Spawn;
    Shared<TResult> Spawn(const TSource& source) override {
        return SpawnList.Add(DeSpawnList.IsEmpty() ? Instantiate(source) : DeSpawnList.PopBack());
    }

    void DeSpawn(Shared<TResult> instance, bool destroy = false) override {
        // The removal doubles as the check, so giving back the same instance twice cannot park it
        // twice.
        if (!SpawnList.Remove(instance)) return;
        if (destroy)
            Destroy(instance);
        else
            DeSpawnList.Add(std::move(instance));
    }

    /// From the newest to the oldest, so the oldest comes back first.
    void DeSpawnAll(bool destroy = false) override {
        // The index is held to the current count, since Destroy may be overridden and shrink the
        // list further. With A, B, C out, they park as C, B, A, and PopBack then yields A.
        for (int i = SpawnList.Count() - 1; i >= 0; i = std::min(i, SpawnList.Count()) - 1)
            DeSpawn(SpawnList[i], destroy);
    }
};

}  // namespace Tavo::Pool
