#pragma once

#include "game/core/entity/EntityBase.h"
#include "game/ui/animation/VeloraPlayerReference.h"

namespace Tavo::Game {

class Transporter;

/// One slot of a conveyor, which owns it.
class TransporterPoint : public Object {
public:
    Ref<Game::Transporter> Transporter;
    bool IsSyncPos = false;  ///< Whether it moves its entity.
    Vector3 Position;
    Ref<EntityBase> Entity;
    Action OnDone;

    bool IsEmpty() const { return !Entity; }

    void Init(Ref<Game::Transporter> transporter, Vector3 position);
    void Set(Ref<EntityBase> entity, bool isSync, Action onDone);
    void OnFrame(float deltaTime);
    /// Releases the entity where it stands.
    void End();
};

/// A straight conveyor. Its slots move while anything rides, and each releases its rider when it wraps to the start.
/// It has no slots before `Init`.
class Transporter : public EntityBase {
public:
    Ref<Transform> From;
    Ref<Transform> To;
    /// Slots are loaded at or behind it, and wrap to it once they are `Distance` away.
    Ref<Transform> StartPos;
    float MoveSpeed = 0;
    float PointInterval = 1.5f;
    VeloraPlayerReference TweenTransfer;  ///< Runs while anything rides.

    List<Ref<EntityBase>> EntityList;
    List<Shared<TransporterPoint>> PointList;
    Vector3 Direction;
    float Distance = 0;
    bool IsRunning = false;

    void OnFrame() override;

    /// Drops the riders without their callbacks.
    void Init();
    void InitPoint();

    /// Counts all slots, not only those that can be loaded.
    bool HasEmptyPoint(int count) const;
    /// Up to `count` free slots at or behind `StartPos`, by falling world x.
    List<Shared<TransporterPoint>> GetEmptyPoint(int count) const;
    Shared<TransporterPoint> GetEmptyPoint() const;

    /// Without a free slot nothing happens, and `onDone` is never called.
    void Transfer(Ref<EntityBase> entity, Action onDone = {});
    void Transfer(Ref<EntityBase> entity, const Shared<TransporterPoint>& point, Action onDone);

    void AddEntity(Ref<EntityBase> entity) { EntityList.Add(entity); }
    void RemoveEntity(Ref<EntityBase> entity) { EntityList.Remove(entity); }
    /// Only with riders.
    void StartTransfer();
    /// Only without riders.
    void StopTransfer();

    /// Draws the slots among the debug shapes, as solid cubes.
    void OnDrawGuides() const;

    static void Describe(TypeBuilder<Transporter>& type);
};

}  // namespace Tavo::Game
