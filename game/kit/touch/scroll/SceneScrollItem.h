#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class SceneScrollList;

/// An item of a scene scroll list, which eases towards its place in the row.
class SceneScrollItem : public EntityBase {
public:
    int Index = 0;
    Ref<SceneScrollList> ScrollList;
    Vector3 TargetScrollPos;  ///< A local position.

    virtual Vector3 GetSize() = 0;
    /// Its size along the list's axis.
    virtual float GetSortSize();
    virtual void SetSortPos(float pos, bool immediately);
    virtual void Init(Ref<SceneScrollList> scrollList) { ScrollList = scrollList; }
    virtual void OnSelect() {}
    void OnLateFrame() override { UpdateScrollPos(); }
    virtual void UpdateScrollPos();
};

}  // namespace Tavo::Game
