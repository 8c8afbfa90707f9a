#pragma once

#include "engine/base/containers/Dictionary.h"
#include "engine/scene/routines/Routine.h"
#include "framework/runtime/pool/EntityPoolList.h"

namespace Tavo::Pool {

/// Scene objects that are reused rather than made anew, in a list for each template. Wherever a template or an
/// instance is asked for, one of its components does as well.
class EntityPool {
public:
    using OnSpawn = Delegate<void(Ref<SceneObject>)>;

    /// Destroys one instance in each interval, from the first list that has any, in use or not.
    bool AutoDestroy = false;

    EntityPool() = default;
    EntityPool(Ref<Transform> parent, int maxTemplates, bool autoDestroy, float autoDestroyInterval);

    void Set(int maxTemplates, bool autoDestroy, float autoDestroyInterval);
    Ref<Transform> Parent() const { return _parent; }
    /// Counts only for lists that are made later. Null is ignored.
    void SetParent(Ref<Transform> parent);
    /// A list with more instances than this loses one a frame; 0 or less means no cap.
    int MaxTemplates() const { return _maxTemplates; }
    void SetMaxTemplates(int count);
    float AutoDestroyInterval() const { return _autoDestroyInterval; }
    void SetAutoDestroyInterval(float seconds);

    /// Made on first use, and kept as long as the pool.
    EntityPoolList& operator[](Ref<SceneNode> original);

    /// See EntityPoolList::Spawn. `Spawn<Product>(object)` gives that component of the instance.
    template <class T = void, class TTemplate>
    Spawned<T, TTemplate> Spawn(Ref<TTemplate> original, Ref<Transform> parent = nullptr, Vector3 position = {},
                                const Delegate<void(Spawned<T, TTemplate>)>& onSpawn = {}) {
        return (*this)[original].template Spawn<T>(original, parent, position, onSpawn);
    }

    template <class T = void, class TTemplate>
    List<Spawned<T, TTemplate>> SpawnList(Ref<TTemplate> original, Ref<Transform> parent, int count,
                                          const Delegate<void(Spawned<T, TTemplate>)>& onSpawn = {}) {
        List<Spawned<T, TTemplate>> instances;
        for (int i = 0; i < count; ++i) instances.Add(Spawn<T>(original, parent, {}, onSpawn));
        return instances;
    }

    /// Leaves at least `count` instances parked. A null template does nothing.
    void PreLoad(Ref<SceneNode> original, int count, Ref<Transform> parent = nullptr, const OnSpawn& onSpawn = {});
    /// The same, letting a frame pass after every so many instances, or never for 0. The pool must outlive the routine.
    Routine PreLoadAsync(Ref<SceneNode> original, int count, Ref<Transform> parent = nullptr, int yiledInterval = 1,
                         OnSpawn onSpawn = {});

    /// Null, and an instance that this pool does not have out, are ignored.
    void DeSpawn(Ref<SceneNode> instance, bool destroy = false);
    void DeSpawnAll(bool destroy = false);
    /// Whether it is out or parked.
    bool Contains(Ref<SceneObject> instance) const;
    void Clear(bool destroy = false);

    /// Applies the cap and the timed destroy. PoolManager calls it once a frame.
    void Frame();

private:
    EntityPoolList& CreatePoolList(Ref<SceneObject> original);
    Ref<SceneObject> SpawnInactive(Ref<SceneNode> original, Ref<Transform> parent, const OnSpawn& onSpawn);

    Dictionary<Ref<SceneObject>, Shared<EntityPoolList>> _poolListDic;
    Ref<Transform> _parent;
    int _maxTemplates = -1;
    float _autoDestroyInterval = 5;
    float _autoDestroyTimer = 0;
};

}  // namespace Tavo::Pool
