/*
 * Keeps a pile of entities in grid slots and places them anew each frame. A slot gets its
 * position, angles and scale when it is first asked for, from the grid and the random ranges, and
 * keeps them in `PointDataList`. `OnFrame` records where the stack has been, and `RefreshPos`
 * turns that trail into a smoothed sway and writes it to the entities. `AddParabola` lets tweens
 * override this placement until the entity has landed or left the list, so membership of `List`
 * decides who steers an entity.
 */
#include "game/kit/stack/StackList.h"

#include "engine/base/Numeric.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DebugDraw.h"
#include "framework/runtime/pool/EntityPool.h"
#include "framework/runtime/util/RandUtil.h"
#include "framework/tween/catalogue/paths/TweenParabola.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "framework/tween/catalogue/transform/TransformTweeners.h"

namespace Tavo::Game {

void StackListData::Set(Ref<EntityBase> entity) const {
    entity->SetLocalPosition(Position);
    entity->SetLocalEulerAngles(EulerAngle);
    entity->SetLocalScale(Scale);
}

void StackList::Init() {
    Clear();
    PointDataList.Clear();
    Active = true;
    // Has an effect only if the grid has not been taken yet; a second `Init` draws new jitter but
    // keeps the earlier size and grid.
    CacheSizeInfo();
}

void StackList::OnFrame() {
    if (!Active) return;
    _positionList.Add(Position());
    // Keeps the newest `EffectFrame` positions: with 5 allowed and 6 stored, the oldest one goes.
    // With 0 the list is always emptied, and `RefreshPos` falls back on the forward direction.
    _positionList.RemoveRange(0, Mathf::Clamp(_positionList.Count() - EffectFrame, 0, _positionList.Count()));
    RefreshPos();
}

void StackList::Add(Ref<EntityBase> instance, bool refreshPos) {
    instance->SetParent(Trans);
    instance->SetLocalScale(Scale);
    // Otherwise physics would move the entity between two placements.
    if (instance->Rigidbody) instance->Rigidbody->SetIsKinematic(true);
    List.Add(instance);
    if (refreshPos) RefreshPos();
}

void StackList::Add(int count, bool refreshPos) {
    for (int i = 0; i < count; ++i) Add(GamePool()->Spawn(Template, Trans), refreshPos);
}

void StackList::AddParabola(Ref<EntityBase> instance, Action onDone) {
    AddParabola(instance, ParabolaHeight, ParabolaDuration, std::move(onDone));
}

void StackList::AddParabola(Ref<EntityBase> instance, float height, float duration, Action onDone) {
    // These three are read before `Add`, which changes the parent and the scale and already puts
    // the entity into its slot.
    const Vector3 start = instance->Position();
    const Vector3 startAngles = instance->LocalEulerAngles();
    const Vector3 startScale = instance->LocalScale();
    Add(instance, true);
    // A copy, because a reference into `PointDataList` may not survive the next slot being made.
    const StackListData slot = GetItemPointData(Count() - 1);
    // Turning and scaling take a little less or more time than the flight: 0.4 to 0.55 seconds for
    // a flight of 0.5.
    const float settleTime = duration * Util::RandFloat(0.8f, 1.1f);

    const Ref<StackList> stack = this;
    const auto flight = Velora::Value(0.0f, 1.0f, duration, [=, place = slot.Position](float factor) {
        // Worked out anew at each step, so the arc ends at the slot even while the stack moves.
        const Vector3 end = stack->Trans->TransformPoint(place);
        instance->SetPosition(Velora::TweenParabola::GetPositionByFactor(start, end, height, factor));
    });
    SetUpdateMode(flight, Velora::UpdateMode::LateFrame);  // To have the last word over the frame's placement.
    SetOnStop(flight, onDone);

    // Whoever takes the entity out, or gets it from the pool next, must not find it still steered from here.
    const Delegate<bool()> hasLeft = [=] { return !stack || !instance || !stack->List.Contains(instance); };
    // The condition tests both references before it uses the list, so it can still be asked after
    // either object is gone. All three tweens need it, as each writes to the same entity.
    SetStopCondition(flight, hasLeft);
    SetStopCondition(Velora::Scale(instance->Trans, startScale, slot.Scale, settleTime), hasLeft);
    SetStopCondition(Velora::LocalEulerAngles(instance->Trans, startAngles, slot.EulerAngle, settleTime,
                                              Velora::AngleMode::Clamp360),
                     hasLeft);
}

void StackList::Remove(Ref<EntityBase> instance, bool deSpawn) {
    // Despawns only what was really in the list, so removing an entity twice does not return it to
    // the pool twice.
    if (instance && List.Remove(instance) && deSpawn) GamePool()->DeSpawn(instance);
}

void StackList::Remove(int count, bool deSpawn) {
    // Asking for 5 from a pile of 3 removes 3.
    for (int i = 0; i < count && !IsEmpty(); ++i) {
        const Ref<EntityBase> top = Pop();
        if (deSpawn) GamePool()->DeSpawn(top);
    }
}

Ref<EntityBase> StackList::Pop() { return IsEmpty() ? nullptr : List.PopBack(); }

void StackList::Clear() {
    // The list is emptied before the first despawn, so whatever looks at the stack meanwhile finds
    // it empty and the loop cannot be upset by a change to `List`.
    for (const auto& entity : std::exchange(List, {})) GamePool()->DeSpawn(entity);
}

void StackList::RefreshPos() {
    // Oldest minus newest, so the trail points against the movement and the pile leans backwards.
    const Vector3 trail = _positionList.IsEmpty() ? Forward() : _positionList.Front() - _positionList.Back();
    // Closes a part of the gap each time: at 60 frames a second and an `EffectSpeed` of 6, a tenth
    // of it.
    _currentDirection = Vector3::Lerp(_currentDirection, trail, DeltaTime() * EffectSpeed);

    if (EnableInertia) {
        PlaceSwaying();
    } else {
        for (int i = 0; i < Count(); ++i) {
            const StackListData& slot = GetItemPointData(i);
            Transform& entity = *List[i]->Trans;
            entity.SetLocalPosition(slot.Position);
            entity.SetLocalEulerAngles(slot.EulerAngle);
        }
    }
    // Taken from where the top entity is now, so one that is still flying in counts with its
    // present height.
    Height = IsEmpty() ? 0 : List.Back()->PositionY() - PositionY();
}

void StackList::PlaceSwaying() {
    const Vector3 direction = _currentDirection.Normalized();
    // A smoothed trail of 0.5 with a `MaxDistance` of 2 gives a strength of 0.25.
    const float strength = Mathf::InverseLerp(0, MaxDistance, _currentDirection.Magnitude());

    // The sway is in world space. Bringing its two axes into the stack's space spares an inversion for each entity.
    const Vector3 lean = Trans->InverseTransformVector(direction) * MaxOffset;
    const Vector3 sink = Trans->InverseTransformVector(Vector3::Down()) * MaxHeight;
    // An axis level with the ground and at right angles to the direction, so entities tip along
    // the trail. A direction of (0, 0, -1) gives (-1, 0, 0), a turn about x.
    const Vector3 tilt = Vector3(direction.Z, 0, -direction.X) * MaxRotate;

    for (int i = 0; i < Count(); ++i) {
        const StackListData& slot = GetItemPointData(i);
        // The bottom entity gets 0 and follows the stack rigidly but for what the curves give at
        // 0. In a pile of ten at full strength the top one gets 0.9.
        const float t = strength * static_cast<float>(i) / static_cast<float>(Count());
        const Vector3 place = slot.Position + lean * OffsetCurve.Evaluate(t) + sink * HeightCurve.Evaluate(t);

        Transform& entity = *List[i]->Trans;
        // An entity may have been given another parent while it is still listed. Local coordinates
        // would then be relative to that parent, so the place goes through world space.
        if (entity.Parent() == Trans)
            entity.SetLocalPosition(place);
        else
            entity.SetPosition(Trans->TransformPoint(place));
        entity.SetLocalEulerAngles(slot.EulerAngle + tilt * RotateCurve.Evaluate(t));
    }
}

void StackList::Spread() {
    constexpr float BlastRadius = 5;

    // Must be off, or the next frame would put the entities back into their slots.
    Active = false;
    for (const auto& entity : List) {
        if (!entity->Rigidbody) continue;
        // A `SpreadForce` of 100 draws from 10 to 100.
        const float force = Util::RandFloat(std::sqrt(SpreadForce), SpreadForce);
        // A kinematic body ignores forces, so this has to come before the explosion. Each entity
        // gets a centre of its own, close to it, which sends them in different directions.
        entity->Rigidbody->SetIsKinematic(false);
        entity->Rigidbody->AddExplosionForce(force, entity->Position() + Util::RandVector3(-1, 1), BlastRadius);
    }
}

Vector3 StackList::GetItemPosition(int index, Vector2 gridSize, Vector3 cellSize) {
    // In a grid of 3 columns and 2 rows a layer holds 6. Index 11 is then in layer 1 at place 5,
    // which is row 1 and column 2, and so lies at one x spacing, one y spacing and two z spacings.
    const int perLayer = RoundTo(gridSize.X * gridSize.Y);
    const auto layer = static_cast<float>(WrappingDivide(index, perLayer));
    const auto inLayer = static_cast<float>(WrappingRemainder(index, perLayer));
    const float row = std::floor(inLayer / gridSize.X);
    const float column = std::floor(inLayer - gridSize.X * row);
    return Vector3::Scale(cellSize, {row, layer, column});
}

Vector3 StackList::GetItemPosition(int index) const { return GetItemPosition(index, _grid, _size) + _centerOffset; }

const StackListData& StackList::GetItemPointData(int index) {
    // Makes all slots up to the index, in order, and never draws one again; otherwise the entities
    // would jitter every frame.
    while (PointDataList.Count() <= index) {
        CacheSizeInfo();
        PointDataList.Add({GetItemPosition(PointDataList.Count()) + Util::RandVector3(RandPosFrom, RandPosTo),
                           Rotate + Util::RandVector3(RandAngleFrom, RandAngleTo),
                           Scale + Vector3::One() * Util::RandFloat(RandScale)});
    }
    return PointDataList[index];
}

void StackList::CacheSizeInfo() {
    // The exchange sets the flag and returns its old value, so the rest runs once until
    // `OnDrawGuides` clears the flag.
    if (std::exchange(_cachedSizeInfo, true)) return;
    _size = Size;
    _grid = {static_cast<float>(Grid.X), static_cast<float>(Grid.Y)};
    // Shifts by half the extent between the outer slots. For 3 columns and 2 rows that is half a
    // spacing back in x and a whole one in z, so the columns lie at -1, 0 and 1. Layers are not
    // shifted: the first stays at height 0.
    _centerOffset = {(1 - _grid.Y) / 2 * Size.X, 0, (1 - _grid.X) / 2 * Size.Z};
}

void StackList::OnDrawGuides() {
    if (!ShowGizmos) return;
    _cachedSizeInfo = false;  // The author may just have changed the grid.
    CacheSizeInfo();
    constexpr float GuideFaceShade = 0.25f;
    const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
    // Shows the bare grid, without jitter, rotation or scale. `Size` is both the spacing and the
    // size of a cube, so neighbouring cubes touch.
    for (int i = 0; i < GizmosPreviewCount; ++i) {
        DebugDraw::SolidCube(GetItemPosition(i), Size, GizmosColor * GuideFaceShade, toWorld);
        DebugDraw::WireCube(GetItemPosition(i), Size, GizmosColor, toWorld);
    }
}

// Only settings are described; the contents, the slots and the state of the sway are left out.
void StackList::Describe(TypeBuilder<StackList>& type) {
    type.Base<EntityBase>()
        .Field("Template", &StackList::Template)
        .Field("Size", &StackList::Size)
        .Field("Grid", &StackList::Grid)
        .Field("Scale", &StackList::Scale)
        .Field("Rotate", &StackList::Rotate)
        .Field("RandPosFrom", &StackList::RandPosFrom)
        .Field("RandPosTo", &StackList::RandPosTo)
        .Field("RandAngleFrom", &StackList::RandAngleFrom)
        .Field("RandAngleTo", &StackList::RandAngleTo)
        .Field("RandScale", &StackList::RandScale)
        .Field("ParabolaHeight", &StackList::ParabolaHeight)
        .Field("ParabolaDuration", &StackList::ParabolaDuration)
        .Field("EnableInertia", &StackList::EnableInertia)
        .Field("OffsetCurve", &StackList::OffsetCurve)
        .Field("MaxOffset", &StackList::MaxOffset)
        .Field("HeightCurve", &StackList::HeightCurve)
        .Field("MaxHeight", &StackList::MaxHeight)
        .Field("RotateCurve", &StackList::RotateCurve)
        .Field("MaxRotate", &StackList::MaxRotate)
        .Field("MaxDistance", &StackList::MaxDistance)
        .Field("EffectFrame", &StackList::EffectFrame)
        .Field("EffectSpeed", &StackList::EffectSpeed)
        .Field("SpreadForce", &StackList::SpreadForce)
        .Field("ShowGizmos", &StackList::ShowGizmos)
        .Field("GizmosColor", &StackList::GizmosColor)
        .Field("GizmosPreviewCount", &StackList::GizmosPreviewCount);
}

}  // namespace Tavo::Game
