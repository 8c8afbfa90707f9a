#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "engine/base/maths/Vector2Int.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// The look of one slot, in the stack's own space.
struct StackListData {
    Vector3 Position;
    Vector3 EulerAngle;
    Vector3 Scale;

    void Set(Ref<EntityBase> entity) const;
};

/// A pile of carried entities in layers of grid slots, which sways as its carrier moves. It has no capacity of its own.
///
/// The entities are its children. Slots follow the list's order, so a gap closes at the next placement.
class StackList : public EntityBase {
public:
    Ref<EntityBase> Template;  ///< What adding by count spawns.
    Vector3 Size;              ///< The spacing of rows (x), layers (y) and columns (z).
    Vector2Int Grid{1, 1};     ///< Columns and rows in a layer; at least 1 each.
    Vector3 Scale = Vector3::One();
    Vector3 Rotate;

    // Each slot's jitter is drawn from these ranges once, and kept until the next `Init`.
    Vector3 RandPosFrom;
    Vector3 RandPosTo;
    Vector3 RandAngleFrom;
    Vector3 RandAngleTo;
    Vector2 RandScale;

    float ParabolaHeight = 2;
    float ParabolaDuration = 0.5f;

    // The curves run from the bottom of the pile at 0 to its top, which reaches 1 at full sway.
    bool EnableInertia = false;
    AnimationCurve OffsetCurve;
    float MaxOffset = 0;
    AnimationCurve HeightCurve;
    float MaxHeight = 0;
    AnimationCurve RotateCurve;
    float MaxRotate = 0;
    float MaxDistance = 0;  ///< Moving this far within `EffectFrame` frames gives full sway.
    int EffectFrame = 0;
    float EffectSpeed = 0;  ///< How fast the sway follows the movement.

    float SpreadForce = 0;

    bool ShowGizmos = true;
    Color GizmosColor{0, 1, 0, 1};
    int GizmosPreviewCount = 10;

    Engine::List<Ref<EntityBase>> List;  ///< Bottom first. An entity that is flying in is already here.
    Engine::List<StackListData> PointDataList;
    bool Active = false;  ///< Whether the entities are placed every frame.
    float Height = 0;     ///< Of the top entity above the stack's origin.

    int Count() const { return List.Count(); }
    bool IsEmpty() const { return List.IsEmpty(); }

    /// Empties it into the game pool, forgets the slots' jitter and starts the sway.
    void Init();
    void OnFrame() override;

    void Add(Ref<EntityBase> instance, bool refreshPos = true);
    void Add(int count, bool refreshPos);
    /// Adds at once, and flies the entity from where it stands into its slot, following the stack as that moves.
    /// The flight ends early, with `onDone`, when the entity leaves the stack.
    void AddParabola(Ref<EntityBase> instance, Action onDone = {});
    void AddParabola(Ref<EntityBase> instance, float height, float duration, Action onDone = {});

    // What is not despawned stays a child of the stack, for the caller to take.
    void Remove(Ref<EntityBase> instance, bool deSpawn = true);
    /// From the top.
    void Remove(int count = 1, bool deSpawn = true);
    /// Null when it is empty.
    Ref<EntityBase> Pop();
    /// Despawns all.
    void Clear();

    /// Advances the sway by a frame and places every entity.
    void RefreshPos();
    /// Stops the sway and throws the entities that have rigid bodies about. They stay in the list.
    void Spread();

    /// A layer fills along z first, and then row by row along x.
    static Vector3 GetItemPosition(int index, Vector2 gridSize, Vector3 cellSize);
    /// The same with each layer centred on the stack's origin, as `CacheSizeInfo` found it.
    Vector3 GetItemPosition(int index) const;
    /// Valid until a later slot is first asked for.
    const StackListData& GetItemPointData(int index);
    /// Takes `Size` and `Grid` as they stand, the first time only.
    void CacheSizeInfo();

    /// Draws the first slots among the debug shapes, filled and outlined.
    virtual void OnDrawGuides();

    static void Describe(TypeBuilder<StackList>& type);

private:
    void PlaceSwaying();

    Engine::List<Vector3> _positionList;  ///< Where the stack has lately been, oldest first.
    Vector3 _currentDirection;
    Vector3 _centerOffset;
    Vector3 _size;
    Vector2 _grid{1, 1};
    bool _cachedSizeInfo = false;
};

}  // namespace Tavo::Game
