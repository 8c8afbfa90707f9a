/*
 * Sets up one plot of the row and shows the objects that fit its state. Init loads the block's own
 * progress, that of the next block and the price row, on which the items and Refresh then rely.
 */
#include "game/core/business/BusinessBlock.h"

#include "game/core/business/BusinessBlockInfo.h"
#include "game/core/business/ItemUnlockBusinessBlock.h"

namespace Tavo::Game {

void BusinessBlock::OnCreated() {
    EntityBase::OnCreated();
    // Joins the list so that the loops here and in Init reach it too. Its Block must be set before
    // Init, because it reads the price through it.
    ItemList.Add(UnLock);
    for (const Ref<ItemBusinessBlockBase>& item : ItemList) item->Block = this;
}

bool BusinessBlock::IsLast() const { return NextInfo->IsLock(); }

void BusinessBlock::Init(int index) {
    Index = index;
    Info = BusinessBlockInfo::GetInfo(index);
    NextInfo = BusinessBlockInfo::GetInfo(index + 1);
    Data = Upgrade()->GetData<BusinessBlockData>(index);
    // Comes after the three lookups, since the unlock item shows its remaining cost at once.
    for (const Ref<ItemBusinessBlockBase>& item : ItemList) item->Init();
    Refresh();
}

// While block 1 is locked, block 0 shows Last and the unlock item. Once block 1 is bought, the
// next Refresh hides both and shows First.
void BusinessBlock::Refresh() {
    if (LockObj) LockObj->SetActive(Info->IsLock());
    if (UnLockObj) UnLockObj->SetActive(Info->IsUnLock());
    First->SetActive(IsFirst() && !IsLast());
    if (Last) Last->SetActive(IsLast());
    UnLock->GetSceneObject()->SetActive(IsLast());
}

void BusinessBlock::Describe(TypeBuilder<BusinessBlock>& type) {
    type.Base<EntityBase>()
        .Field("Size", &BusinessBlock::Size)
        .Field("LockObj", &BusinessBlock::LockObj)
        .Field("UnLockObj", &BusinessBlock::UnLockObj)
        .Field("First", &BusinessBlock::First)
        .Field("Last", &BusinessBlock::Last)
        .Field("UnLock", &BusinessBlock::UnLock);
}

}  // namespace Tavo::Game
