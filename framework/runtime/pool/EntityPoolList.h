#pragma once

#include "engine/base/containers/Set.h"
#include "engine/base/object/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::Pool {

/// What a spawn gives: the T that was asked for, or else the same kind of thing as the template was given as.
template <class T, class TTemplate>
using Spawned = Ref<std::conditional_t<std::is_void_v<T>, TTemplate, T>>;

/// The instances of one template: those that are out, and those that are parked, inactive, for reuse.
/// A reused instance keeps the fields that it had. The scene owns them all, and anyone may destroy one.
class EntityPoolList {
public:
    Ref<Transform> Parent;  ///< Where parked instances go.

    explicit EntityPoolList(Ref<Transform> parent = nullptr) : Parent(parent) {}

    int SpawnTemplatesCount() const { return _spawnList.Count(); }
    int DeSpawnTemplatesCount() const { return _deSpawnList.Count(); }
    int AllTemplatesCount() const { return SpawnTemplatesCount() + DeSpawnTemplatesCount(); }
    /// The instances that are out.
    const Set<Ref<SceneObject>>& Values() const { return _spawnList; }
    bool Contains(Ref<SceneObject> instance) const {
        return _spawnList.Contains(instance) || _deSpawnList.Contains(instance);
    }

    /// Activates the longest-parked instance, or a new one, unrotated and at scale one. The position is local to
    /// `parent`; without one it is a world position. `onSpawn` runs last.
    template <class T = void, class TTemplate>
    Spawned<T, TTemplate> Spawn(Ref<TTemplate> original, Ref<Transform> parent = nullptr, Vector3 position = {},
                                const Delegate<void(Spawned<T, TTemplate>)>& onSpawn = {}) {
        using Result = typename Spawned<T, TTemplate>::Target;
        const Ref<SceneObject> instance = SpawnObject(original->GetSceneObject(), parent, position);
        Ref<Result> result;
        if constexpr (std::is_same_v<Result, SceneObject>)
            result = instance;
        else if (instance)
            result = instance->GetComponent<Result>();
        if (onSpawn) onSpawn(result);
        return result;
    }

    /// Parks or destroys an object, given as itself or as one of its components, even one that it never spawned.
    void DeSpawn(Ref<SceneNode> instance, bool destroy = false);
    void DeSpawnAll(bool destroy = false);

    /// Destroys one instance: a parked one if there is any, and otherwise one that is in use.
    void AutoDestroy();
    /// Forgets all instances; without `destroy` they stay in the scene as they are.
    void Clear(bool destroy = false);

private:
    Ref<SceneObject> SpawnObject(Ref<SceneObject> original, Ref<Transform> parent, Vector3 position);

    Set<Ref<SceneObject>> _spawnList;
    Set<Ref<SceneObject>> _deSpawnList;
};

}  // namespace Tavo::Pool
