/*
 * Ties a building to its map block and shows the locked or the unlocked object to match. Data and
 * Info read through Block, so Init must run before them and before Refresh.
 */
#include "game/farm/buildings/BuildingBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/pages/UIUpgrade.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

const WorldMapBlockData& BuildingBase::Data() const { return Block->Data; }

const Shared<WorldMapBlockInfo>& BuildingBase::Info() const { return Block->Info; }

void BuildingBase::Init(Ref<WorldMapBlock> block) {
    Block = block;
    // Refresh is virtual, so a derived building's own display is also set here; Block must be
    // assigned first.
    Refresh();
}

void BuildingBase::Refresh() { ShowLock(Info()->Lock); }

void BuildingBase::ShowLock(bool isLocked) {
    if (LockObj) LockObj->SetActive(isLocked);
    if (UnlockObj) UnlockObj->SetActive(!isLocked);
}

void BuildingBase::Describe(TypeBuilder<BuildingBase>& type) {
    type.Base<EntityBase>().Field("LockObj", &BuildingBase::LockObj).Field("UnlockObj", &BuildingBase::UnlockObj);
}

void BuildingUpgrade::OnEnter(Ref<Game::Player>) { UI()->Show<UIUpgrade>(); }

}  // namespace Tavo::Game
