#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class BusinessBlockData;
class BusinessBlockInfo;
class ItemBusinessBlockBase;
class ItemUnlockBusinessBlock;

/// One plot in a row of plots that are bought one after the other. The player stands on it to pay for the next.
class BusinessBlock : public EntityBase {
public:
    /// Its x spaces the row.
    Vector3 Size;
    // Each is shown while its name holds, and all but `First` may be left out.
    Ref<SceneObject> LockObj;
    Ref<SceneObject> UnLockObj;
    Ref<SceneObject> First;  ///< Unless it is also the last.
    Ref<SceneObject> Last;
    Ref<ItemUnlockBusinessBlock> UnLock;

    List<Ref<ItemBusinessBlockBase>> ItemList;
    int Index = 0;
    Shared<BusinessBlockInfo> Info;
    Shared<BusinessBlockInfo> NextInfo;
    Shared<BusinessBlockData> Data;

    bool IsFirst() const { return Index == 0; }
    /// Whether the next block is locked.
    bool IsLast() const;

    virtual void Init(int index);
    virtual void Refresh();

    void OnCreated() override;

    static void Describe(TypeBuilder<BusinessBlock>& type);
};

}  // namespace Tavo::Game
