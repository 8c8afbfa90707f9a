#pragma once

#include "game/kit/touch/SteppedEntity.h"
#include "game/kit/touch/scroll/SceneScrollItem.h"

namespace Tavo::Game {

enum class SceneScrollDirection { X, Y, Z };
TAVO_ENUM(SceneScrollDirection, X, Y, Z)

enum class SceneScrollMouseDirection { X, Y, NegativeX, NegativeY };
TAVO_ENUM(SceneScrollMouseDirection, X, Y, NegativeX, NegativeY)

using SceneScrollListUpdateMode = StepMode;

/// A row of scene objects that a drag scrolls. It glides after the release, and springs back from beyond either end.
/// A UISceneScrollList tells it of presses and releases.
class SceneScrollList : public SteppedEntity {
public:
    using OnSpawned = Delegate<void(Ref<SceneScrollItem>)>;

    Ref<SceneScrollItem> ItemTemplate;
    Ref<Transform> MoveTrans;  ///< What scrolling moves.
    Ref<Transform> ItemTrans;  ///< The items' parent.
    float ViewportSize = 0;
    SceneScrollDirection SceneDirection = SceneScrollDirection::X;
    SceneScrollMouseDirection MouseDirection = SceneScrollMouseDirection::X;
    float ScrollSpeed = 5;  ///< Units for each 60 pixels of a drag.
    float StopSpeed = 5;    ///< Damps the glide, and eases the items to their places.
    float ReBoundSpeed = 10;
    bool OverScroll = true;           ///< Without it, the ends are hard.
    Vector3 Offset;                   ///< The local position of `MoveTrans` that counts as zero.
    bool ReverseScrollRange = false;  ///< The range runs up from zero instead of down.

    List<Ref<SceneScrollItem>> ItemList;

    /// All lists share one, unless this is overridden.
    virtual Shared<Tavo::Pool::EntityPool> Pool();
    virtual Vector3 MinPosition() const { return _minPosition; }
    virtual void SetMinPosition(Vector3 position) { _minPosition = position; }
    virtual Vector3 MaxPosition() const { return _maxPosition; }
    virtual void SetMaxPosition(Vector3 position) { _maxPosition = position; }
    virtual Vector3 CurrentPosition() const { return MoveTrans->LocalPosition() - Offset; }
    virtual void SetCurrentPosition(Vector3 position) { MoveTrans->SetLocalPosition(position + Offset); }

    int Count() const { return ItemList.Count(); }
    Ref<SceneScrollItem> operator[](int index) const { return ItemList[index]; }
    /// The index of `SceneDirection` in a vector.
    int Axis() const { return static_cast<int>(SceneDirection); }

    virtual void Init();
    virtual void AddItem(const OnSpawned& onSpawned = {}) { AddItem(ItemTemplate, onSpawned); }
    virtual void AddItem(Ref<SceneScrollItem> itemTemplate, const OnSpawned& onSpawned);
    /// The item stays spawned.
    virtual void RemoveItem(Ref<SceneScrollItem> item);
    /// Despawns the whole pool, with the items of other lists.
    virtual void Clear();
    /// Lines the items up, and works out the range.
    virtual void ReSort(bool immediately);
    virtual Vector3 ClampPosition(Vector3 position);
    virtual bool IsOverViewport(Vector3 position);

    virtual void OnMousePressed();
    virtual void OnMouseReleased();
    virtual void MoveUp(float distance) { Move(distance); }
    virtual void MoveDown(float distance) { Move(-distance); }
    virtual void Move(float distance);
    void UpdateImpl(float deltaTime) override;

    static void Describe(TypeBuilder<SceneScrollList>& type);

protected:
    SceneScrollList() { UpdateMode = StepMode::LateFrame; }

private:
    float AlongMouseDirection(Vector2 movement) const;

    Vector3 _minPosition;
    Vector3 _maxPosition;
    Vector2 _lastPos;
    Vector2 _currentPos;
    bool _isMouseDown = false;
    float _endSpeed = 0;
    Vector2 _endDirection;
};

}  // namespace Tavo::Game
