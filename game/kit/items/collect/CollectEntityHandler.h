/*
 * Keeps a list of entities and a table of local positions in step: the entity at index i stands at
 * position i. Adding records where a newcomer is, appends it, places the whole crowd and only then
 * starts the flight, because the flight reads its end from the transform just placed. Removing
 * takes entities off the list and closes the gap by placing the rest again. Flights outlive the
 * calls that start them, so each tick checks that the entity is still in the list. The virtual
 * hooks let subclasses join at each stage.
 */
#pragma once

#include "engine/base/maths/Vector2Int.h"
#include "framework/maths/util/PointSets.h"
#include "framework/runtime/pool/EntityPool.h"
#include "framework/tween/catalogue/paths/TweenParabola.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "game/core/data/ObjectParam.h"
#include "game/core/data/TransformData.h"
#include "game/kit/stack/StackList.h"

namespace Tavo::Game {

// Chooses how the position table is filled and which flight, if any, a newcomer makes.
enum class CollectPlaceType {
    Circle = 0,  ///< Spread over a disc.
    Stack = 1,   ///< In the cells of the carried stack's layout.
    Custom = 2,  ///< Where `GetCustomEntityPosition` says, with no flight.
};
TAVO_ENUM(CollectPlaceType, Circle, Stack, Custom)

/// A crowd of small entities gathered under `CollectTrans`: followers, coins, soldiers. Newcomers fly into their
/// places, unless they come immediately.
///
/// Removing hands the entities back to the caller, who owns them: they stay out of the pool, whatever `immediately`
/// says. `OnRemove` is the place to return them.
template <class TEntity>
class CollectEntityHandler : public EntityBase {
public:
    Ref<TEntity> DefaultTemplate;  ///< What `Add` spawns.
    Ref<Transform> CollectTrans;   ///< The parent of the gathered.
    CollectPlaceType PlaceType = CollectPlaceType::Stack;
    float CircleRadius = 5;
    Vector2Int StackGird{1, 1};  ///< Columns and rows of a layer.
    float CollectFlyHeight = 3;  ///< Of the arc into a cell.
    Vector3 StackCellSize{1, 1, 1};
    float CollectDuration = 0.5f;
    int CachePointCount = 100;  ///< Grows to twice the crowd when the crowd outgrows it.
    // Written uniformly to each entity at every placement, replacing whatever local scale it had.
    float Scale = 1;

    List<Ref<TEntity>> EntityList;  ///< In order of arrival.
    // Local positions by index, normally more than there are entities. They are computed ahead, so
    // a change to the layout fields shows only after `CacheEntityPositionList` runs again.
    List<Vector3> CachePositionList;

    int Count() const { return EntityList.Count(); }
    Ref<TEntity> operator[](int index) const { return EntityList[index]; }

    // Starts with an empty crowd and a table built from the current layout fields. Entities listed
    // before are merely forgotten: neither `OnRemove` nor the pool hears of them.
    virtual void Init() {
        EntityList.Clear();
        CacheEntityPositionList();
    }

    virtual List<Ref<TEntity>> Add(int value, bool immediately = false) {
        return AddWithTemplate(DefaultTemplate, value, immediately);
    }

    // The order matters: the start is recorded before the entity changes parent and place, and
    // `OnAfterAdd` needs it already standing in its final place.
    virtual Ref<TEntity> AddWithInstance(Ref<TEntity> entity, bool immediately = false) {
        OnBeforeAdd(entity, immediately);
        AddImpl(entity, immediately);
        RefreshEntityPlacement();
        OnAfterAdd(entity, immediately);
        return entity;
    }

    virtual List<Ref<TEntity>> AddWithTemplate(Ref<TEntity> entityTemplate, int value, bool immediately = false) {
        List<Ref<TEntity>> added;
        for (int i = 0; i < value; ++i) {
            const Ref<TEntity> entity = SpawnEntity(entityTemplate);
            // Spawned where it belongs, so its flight starts there too.
            OnBeforeAdd(entity, false);
            AddImpl(entity, immediately);
            added.Add(entity);
        }
        if (added.IsEmpty()) return added;
        // One placement serves the whole batch, and it has to come before `OnAfterAdd` reads the
        // end positions. A `value` of zero or less never gets here.
        RefreshEntityPlacement();
        for (const Ref<TEntity>& entity : added) OnAfterAdd(entity, immediately);
        return added;
    }

    /// Takes the entity under `CollectTrans`, unless it is inactive, and at the end of the crowd.
    virtual void AddImpl(Ref<TEntity> entity, [[maybe_unused]] bool immediately) {
        entity->SetParent(CollectTrans);
        EntityList.Add(entity);
    }

    /// Remembers where the flight begins.
    virtual void OnBeforeAdd(Ref<TEntity> entity, bool immediately) {
        // Neither case flies, so there is no start to keep.
        if (immediately || PlaceType == CollectPlaceType::Custom) return;
        // Stored on the entity under a key that depends on `PlaceType`, so the type must not
        // change before `OnAfterAdd` takes it back.
        ObjectParamExtension::SetParam(entity, FlightKey(), TransformData::Create(entity->Trans));
    }

    // Picks what follows placement. An immediate newcomer completes at once, a flying one when its
    // flight stops, and a custom one that is not immediate gets no `OnAddComplete` at all.
    virtual void OnAfterAdd(Ref<TEntity> entity, bool immediately) {
        if (immediately) {
            OnAddComplete(entity);
            return;
        }
        if (PlaceType == CollectPlaceType::Custom) return;
        const TransformData start = ObjectParamExtension::GetAndRemoveParam<TransformData>(entity, FlightKey());
        // The entity already stands in its place here; the first tick of the flight moves it back
        // towards the start.
        const TransformData end = TransformData::Create(entity->Trans);
        PlaceType == CollectPlaceType::Stack ? FlyIntoCell(entity, start, end) : FollowIntoPlace(entity, start, end);
    }

    // Hook for a newcomer that has arrived. It is not called for one that left the crowd during
    // its flight.
    virtual void OnAddComplete([[maybe_unused]] Ref<TEntity> entity) {}

    /// From the game pool, at the origin of `CollectTrans`.
    virtual Ref<TEntity> SpawnEntity(Ref<TEntity> entityTemplate) {
        const Ref<TEntity> entity = GamePool()->Spawn(entityTemplate, CollectTrans);
        OnEntitySpawn(entity);
        return entity;
    }
    // Runs before the entity joins `EntityList` and before it has its place.
    virtual void OnEntitySpawn([[maybe_unused]] Ref<TEntity> entity) {}

    /// The last ones, as many as there are up to `value`.
    virtual List<Ref<TEntity>> Remove(int value, [[maybe_unused]] bool immediately = false) {
        List<Ref<TEntity>> removed;
        // Takes from the back, so the result is in reverse order of arrival: from A, B, C,
        // `Remove(2)` returns C, B. Asking for 5 of 3 gives 3, and a negative `value` gives an
        // empty list.
        for (int i = std::min(value, Count()); i > 0; --i) {
            const Ref<TEntity> entity = EntityList.Back();
            RemoveImpl(entity, false);
            removed.Add(entity);
        }
        if (!removed.IsEmpty()) RefreshEntityPlacement();
        return removed;
    }

    /// The last one; null when there is none.
    virtual Ref<TEntity> Remove([[maybe_unused]] bool immediately = false) {
        if (EntityList.IsEmpty()) return nullptr;
        return Remove(EntityList.Back(), false);
    }

    virtual Ref<TEntity> Remove(Ref<TEntity> entity, [[maybe_unused]] bool immediately = false) {
        RemoveImpl(entity, false);
        // Those behind the removed entity move up one index and jump to their new places without a
        // flight.
        RefreshEntityPlacement();
        return entity;
    }

    /// With `immediately`, the entity goes back to the game pool.
    virtual void RemoveImpl(Ref<TEntity> entity, bool immediately) {
        // Off the list before the hook, so `OnRemove` sees the crowd without it, and a flight
        // still running no longer moves it.
        EntityList.Remove(entity);
        OnRemove(entity);
        if (immediately) GamePool()->DeSpawn(entity);
    }

    virtual void OnRemove([[maybe_unused]] Ref<TEntity> entity) {}

    virtual void Clear(bool immediately = false) {
        // Backwards, because each removal shortens the list; counting up would skip entities.
        for (int i = Count() - 1; i >= 0; --i) RemoveImpl(EntityList[i], immediately);
        RefreshEntityPlacement();
    }

    virtual void RefreshEntityPlacement() {
        // The loop below indexes the table unchecked, so it must hold at least `Count()`
        // positions. With 100 cached, the 101st entity sets `CachePointCount` to 202 and rebuilds
        // the table, leaving room for many more before the next rebuild.
        if (CachePositionList.Count() < Count()) {
            CachePointCount = 2 * Count();
            CacheEntityPositionList();
        }
        // Places everybody, not just newcomers, which is what closes gaps after a removal.
        for (int i = 0; i < Count(); ++i) {
            EntityList[i]->Trans->SetLocalPosition(CachePositionList[i]);
            EntityList[i]->Trans->SetLocalScale(Vector3::One() * Scale);
        }
    }

    // Fills the table from scratch for `CachePointCount` entities. An override must supply at
    // least as many positions as there are entities.
    virtual void CacheEntityPositionList() {
        CachePositionList.Clear();
        if (PlaceType == CollectPlaceType::Circle) {
            CachePositionList = Maths::GetPointsInCircle({}, CircleRadius, CachePointCount);
            return;
        }
        const Vector2 grid(static_cast<float>(StackGird.X), static_cast<float>(StackGird.Y));
        for (int i = 0; i < CachePointCount; ++i)
            CachePositionList.Add(PlaceType == CollectPlaceType::Stack
                                      ? StackList::GetItemPosition(i, grid, StackCellSize)
                                      : GetCustomEntityPosition(i));
    }

    // Asked once per index while the table is built, also for indices no entity has yet, so an
    // override must not look up `EntityList[index]`. Its answer is kept until the next rebuild. By
    // default all stand at the parent's origin.
    virtual Vector3 GetCustomEntityPosition([[maybe_unused]] int index) { return {}; }

    static void Describe(TypeBuilder<CollectEntityHandler>& type) {
        type.template Base<EntityBase>()
            .Field("DefaultTemplate", &CollectEntityHandler::DefaultTemplate)
            .Field("CollectTrans", &CollectEntityHandler::CollectTrans)
            .Field("PlaceType", &CollectEntityHandler::PlaceType)
            .Field("CircleRadius", &CollectEntityHandler::CircleRadius)
            .Field("StackGird", &CollectEntityHandler::StackGird)
            .Field("CollectFlyHeight", &CollectEntityHandler::CollectFlyHeight)
            .Field("StackCellSize", &CollectEntityHandler::StackCellSize)
            .Field("CollectDuration", &CollectEntityHandler::CollectDuration)
            .Field("CachePointCount", &CollectEntityHandler::CachePointCount)
            .Field("Scale", &CollectEntityHandler::Scale);
    }

private:
    const char* FlightKey() const { return PlaceType == CollectPlaceType::Stack ? "FlyStart" : "FollowStart"; }

    // False for an entity that is gone as well as for one that was removed; both flights rely on
    // it to stop acting.
    bool Holds(Ref<TEntity> entity) const { return entity && EntityList.Contains(entity); }

    void FlyIntoCell(Ref<TEntity> entity, TransformData start, TransformData end) {
        const Ref<CollectEntityHandler> self = this;
        const auto flight = Velora::Value01(CollectDuration, [self, entity, start, end](float factor) {
            if (!self || !self->Holds(entity)) return;
            // Worked out anew at each tick, so the arc still ends at the cell while the handler
            // moves or turns.
            const Vector3 to = self->Trans->TransformPoint(end.LocalPosition);
            entity->SetPosition(
                Velora::TweenParabola::GetPositionByFactor(start.Position, to, self->CollectFlyHeight, factor));
            const Vector3 angles = entity->Trans->EulerAngles();
            // The share applies to the angle still left, not to the one at the start, so the turn
            // runs ahead of the flight. From 0 towards 90, a tick at 0.5 gives 45 and the next at
            // 0.6 gives 72; a factor of 1 matches the handler exactly.
            entity->Trans->SetEulerAngles(angles +
                                          (self->Trans->EulerAngles() - angles) * std::clamp(factor, 0.0f, 1.0f));
        });
        SetUpdateMode(flight, Velora::UpdateMode::LateFrame);
        SetOnStop(flight, [self, entity] {
            // The handler or the entity may be gone by the time the flight stops, and then nobody
            // is told.
            if (self && self->Holds(entity)) self->OnAddComplete(entity);
        });
    }

    // Goes in a straight line to the moving target and leaves the rotation alone, unlike
    // `FlyIntoCell`.
    void FollowIntoPlace(Ref<TEntity> entity, TransformData start, TransformData end) {
        const Ref<CollectEntityHandler> self = this;
        const auto flight = Velora::Value01(CollectDuration, [self, entity, start, end](float factor) {
            if (!self || !self->Holds(entity)) return;
            const Vector3 to = self->Trans->TransformPoint(end.LocalPosition);
            entity->SetPosition(Vector3::Lerp(start.Position, to, std::clamp(factor, 0.0f, 1.0f)));
        });
        SetUpdateMode(flight, Velora::UpdateMode::LateFrame);
        SetOnStop(flight, [self, entity, end] {
            if (!entity) return;
            // Writes the recorded local position itself, so the end does not depend on how near
            // the last tick came.
            entity->Trans->SetLocalPosition(end.LocalPosition);
            if (self && self->Holds(entity)) self->OnAddComplete(entity);
        });
    }
};

}  // namespace Tavo::Game
