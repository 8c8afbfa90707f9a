/*
 * Lays items out in a row and scrolls them along one axis by dragging, with a glide after release.
 * Adding or removing an item calls ReSort, which assigns places and the range of scroll positions;
 * items then ease to their places by themselves. UpdateImpl does one thing per step: follow the
 * pointer, return from beyond the range, or glide. Pressing and releasing only record the pointer
 * state that it reads.
 */
#include "game/kit/touch/scroll/SceneScrollList.h"

#include "engine/platform/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/maths/util/Vectors.h"
#include "framework/runtime/pool/PoolManager.h"

namespace Tavo::Game {

namespace {

constexpr float PixelsPerScrollSpeed = 60;
// The glide's speed shrinks by a fraction at each step and would otherwise linger just above zero.
constexpr float SlowestGlide = 0.01f;

}  // namespace

float SceneScrollItem::GetSortSize() { return GetSize()[ScrollList->Axis()]; }

void SceneScrollItem::SetSortPos(float pos, bool immediately) {
    TargetScrollPos[ScrollList->Axis()] = pos;
    // Otherwise only the target changes, and UpdateScrollPos covers the distance over the next
    // frames.
    if (!immediately) return;
    Vector3 position = LocalPosition();
    position[ScrollList->Axis()] = pos;
    SetLocalPosition(position);
}

void SceneScrollItem::UpdateScrollPos() {
    // Covers a share of the remaining distance: a StopSpeed of 5 and a frame of 0.02 s give a
    // tenth per frame. The glide slows by the same StopSpeed.
    if (ScrollList)
        SetLocalPosition(Vector3::Lerp(LocalPosition(), TargetScrollPos, ScrollList->StopSpeed * DeltaTime()));
}

Shared<Pool::EntityPool> SceneScrollList::Pool() { return (*Tavo::Pool::PoolManager::Ins())["SceneScrollList"]; }

void SceneScrollList::Init() {
    Clear();
    OnMouseReleased();
}

void SceneScrollList::AddItem(Ref<SceneScrollItem> itemTemplate, const OnSpawned& onSpawned) {
    const Ref<SceneScrollItem> item = Pool()->Spawn(itemTemplate, ItemTrans);
    // Must come before ReSort, which asks the item for its size along the axis of its ScrollList.
    // The callback runs last, so it sees the item with its Index and place set.
    item->Init(this);
    ItemList.Add(item);
    ReSort(true);
    if (onSpawned) onSpawned(item);
}

void SceneScrollList::RemoveItem(Ref<SceneScrollItem> item) {
    if (ItemList.Remove(item)) ReSort(false);
}

void SceneScrollList::Clear() {
    Pool()->DeSpawnAll();
    ItemList.Clear();
    SetCurrentPosition({});
}

// Sizes 3, 4 and 5 give places 0, 3 and 7 and a length of 12. With a viewport of 10 the excess is
// 2, so the range is -2 to 0, or 0 to 2 when reversed. A row shorter than the viewport has no
// excess and so no room to scroll.
void SceneScrollList::ReSort(bool immediately) {
    float length = 0;
    for (int i = 0; i < Count(); ++i) {
        ItemList[i]->Index = i;
        ItemList[i]->SetSortPos(length, immediately);
        length += ItemList[i]->GetSortSize();
    }

    Vector3 excess;
    excess[Axis()] = std::max(length - ViewportSize, 0.0f);
    SetMinPosition(ReverseScrollRange ? Vector3() : -excess);
    SetMaxPosition(ReverseScrollRange ? excess : Vector3());
    // With OverScroll, a position now out of range is left for UpdateImpl to ease back.
    if (!OverScroll) SetCurrentPosition(ClampPosition(CurrentPosition()));
}

Vector3 SceneScrollList::ClampPosition(Vector3 position) {
    return Maths::MathUtil::Clamp(position, MinPosition(), MaxPosition());
}

bool SceneScrollList::IsOverViewport(Vector3 position) {
    for (int axis = 0; axis < 3; ++axis)
        if (position[axis] < MinPosition()[axis] || position[axis] > MaxPosition()[axis]) return true;
    return false;
}

void SceneScrollList::OnMousePressed() {
    _isMouseDown = true;
    // Both start at the same point, so the first step of a drag does not jump from where the last
    // one ended.
    _lastPos = _currentPos = Input::PointerPosition();
}

void SceneScrollList::OnMouseReleased() {
    _isMouseDown = false;
    // The movement of the last step, not a unit vector: a faster flick glides further, and a
    // pointer held still before release gives no glide.
    _endDirection = _currentPos - _lastPos;
    _endSpeed = ScrollSpeed;
}

void SceneScrollList::Move(float distance) {
    Vector3 position = CurrentPosition();
    position[Axis()] += distance;
    SetCurrentPosition(position);
    if (!OverScroll) SetCurrentPosition(ClampPosition(CurrentPosition()));
}

void SceneScrollList::UpdateImpl(float deltaTime) {
    if (_isMouseDown) {
        _lastPos = std::exchange(_currentPos, Input::PointerPosition());
        // With a ScrollSpeed of 30, a pointer movement of 10 scrolls by 30 / 60 * 10 = 5.
        Move(ScrollSpeed / PixelsPerScrollSpeed * AlongMouseDirection(_currentPos - _lastPos));
    } else if (const Vector3 position = CurrentPosition(); IsOverViewport(position)) {
        if (OverScroll) SetCurrentPosition(Vector3::Lerp(position, ClampPosition(position), ReBoundSpeed * deltaTime));
    } else if (_endSpeed >= SlowestGlide) {
        // Released at that pace, with a StopSpeed of 5 and a step of 0.02, the speed falls from 30
        // to 27 and the list moves by 27 * 0.02 * 10 = 5.4.
        _endSpeed = Mathf::Lerp(_endSpeed, 0, StopSpeed * deltaTime);
        Move(_endSpeed * deltaTime * AlongMouseDirection(_endDirection));
    }
}

// The pointer's axis is chosen apart from the list's own. A movement of (3, -8) counts as -8 for Y
// and as 8 for NegativeY.
float SceneScrollList::AlongMouseDirection(Vector2 movement) const {
    using enum SceneScrollMouseDirection;
    const float along = MouseDirection == X || MouseDirection == NegativeX ? movement.X : movement.Y;
    return MouseDirection == NegativeX || MouseDirection == NegativeY ? -along : along;
}

void SceneScrollList::Describe(TypeBuilder<SceneScrollList>& type) {
    type.Base<SteppedEntity>()
        .Field("ItemTemplate", &SceneScrollList::ItemTemplate)
        .Field("MoveTrans", &SceneScrollList::MoveTrans)
        .Field("ItemTrans", &SceneScrollList::ItemTrans)
        .Field("ViewportSize", &SceneScrollList::ViewportSize)
        .Field("SceneDirection", &SceneScrollList::SceneDirection)
        .Field("MouseDirection", &SceneScrollList::MouseDirection)
        .Field("ScrollSpeed", &SceneScrollList::ScrollSpeed)
        .Field("StopSpeed", &SceneScrollList::StopSpeed)
        .Field("ReBoundSpeed", &SceneScrollList::ReBoundSpeed)
        .Field("OverScroll", &SceneScrollList::OverScroll)
        .Field("Offset", &SceneScrollList::Offset)
        .Field("ReverseScrollRange", &SceneScrollList::ReverseScrollRange);
}

}  // namespace Tavo::Game
