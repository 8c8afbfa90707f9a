/*
 * Spawns copies of `Template` from the game pool, holds them in spawn order and lays out the whole
 * row after each change. Entities join and leave at the end, so one that stays keeps its index.
 * `Refresh` asks `GetTransInfo` for the place of each index, which is the method a subclass
 * overrides to shape the row.
 */
#pragma once

#include <tuple>

#include "framework/runtime/pool/EntityPool.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Keeps a row of spawned render entities under `RenderTrans`. Where each stands is for a subclass to say.
template <class T>
class EntityListRender : public EntityBase {
public:
    /// World position, world Euler angles and local scale.
    using TransInfo = std::tuple<Vector3, Vector3, Vector3>;

    Ref<T> Template;
    Ref<Transform> RenderTrans;

    const List<Ref<T>>& InsList() const { return _insList; }

    virtual void Init() { DeSpawnAll(); }

    virtual Ref<T> Spawn(const Delegate<void(Ref<T>)>& onSpawned = {}) {
        const Ref<T> instance = GamePool()->Spawn(Template, RenderTrans);
        _insList.Add(instance);
        // The whole row is laid out, since a subclass may place by the count as well as by the
        // index. This comes before `onSpawned`, so the callback finds the entity in place.
        Refresh();
        if (onSpawned) onSpawned(instance);
        return instance;
    }

    virtual List<Ref<T>> Spawn(int count, const Delegate<void(Ref<T>)>& onSpawned = {}) {
        List<Ref<T>> spawned;
        // Each pass lays out the row anew: 3 spawned onto a row of 2 set 3 + 4 + 5 = 12
        // transforms.
        for (int i = 0; i < count; ++i) spawned.Add(Spawn(onSpawned));
        return spawned;
    }

    /// The last one.
    virtual void DeSpawn() {
        if (_insList.IsEmpty()) return;
        GamePool()->DeSpawn(_insList.Back());
        _insList.RemoveAt(_insList.Count() - 1);
        Refresh();
    }

    // A count above the row's length just empties it, as the calls left over return early.
    virtual void DeSpawn(int count) {
        for (int i = 0; i < count; ++i) DeSpawn();
    }

    virtual void DeSpawnAll() { DeSpawn(_insList.Count()); }

    virtual void Refresh() {
        for (int i = 0; i < _insList.Count(); ++i) {
            const auto [position, angles, scale] = GetTransInfo(i);
            const Ref<Transform> transform = _insList[i]->GetTransform();
            transform->SetPosition(position);
            transform->SetEulerAngles(angles);
            transform->SetLocalScale(scale);
        }
    }

    /// All at `RenderTrans`, upright and at their own size.
    virtual TransInfo GetTransInfo([[maybe_unused]] int index) { return {RenderTrans->Position(), {}, Vector3::One()}; }

    static void Describe(TypeBuilder<EntityListRender>& type) {
        type.template Base<EntityBase>()
            .Field("Template", &EntityListRender::Template)
            .Field("RenderTrans", &EntityListRender::RenderTrans)
            .Property("InsList", &EntityListRender::InsList);
    }

private:
    List<Ref<T>> _insList;
};

}  // namespace Tavo::Game
