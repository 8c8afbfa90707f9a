#pragma once

#include "engine/base/containers/Dictionary.h"
#include "engine/base/object/Delegate.h"

namespace Tavo::Pool {

/// Hands out instances made from a source, and takes them back.
template <class TSource, class TResult>
class ISpawner {
public:
    virtual ~ISpawner() = default;

    virtual int Count() const = 0;
    virtual int SpawnCount() const = 0;
    virtual int DeSpawnCount() const = 0;

    virtual Shared<TResult> Spawn(const TSource& source) = 0;
    /// Null when the instance is no T; it is out all the same.
    template <class T>
    Shared<T> Spawn(const TSource& source) {
        return Spawn(source).template As<T>();
    }

    /// An instance that is not out is ignored.
    virtual void DeSpawn(Shared<TResult> instance, bool destroy = false) = 0;
    virtual void DeSpawnAll(bool destroy = false) = 0;
};

/// The instances of one source.
template <class TSource, class TResult>
class IPoolList : public ISpawner<TSource, TResult> {
public:
    virtual Shared<TResult> Instantiate(const TSource& source) = 0;
    virtual void Destroy(const Shared<TResult>& instance) = 0;
};

/// A list for each source.
template <class TSource, class TResult, std::derived_from<IPoolList<TSource, TResult>> TPoolList>
class IPool : public ISpawner<TSource, TResult> {
public:
    using Hook = Delegate<void(const Shared<TResult>&)>;

    /// Sees every instance that is handed out. Either hook may be empty.
    virtual Hook OnSpawn() const = 0;
    /// Sees an instance before DeSpawn takes it back; DeSpawnAll does not call it.
    virtual Hook OnDeSpawn() const = 0;
    virtual Dictionary<TSource, Shared<TPoolList>>& Cache() = 0;
};

}  // namespace Tavo::Pool
