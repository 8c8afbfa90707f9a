/*
 * Attaches a piece of equipment to its wearer's mount point and clears it for a new use.
 */
#include "game/kit/combat/BattleEquipmentBase.h"

#include "framework/extension/scene/TransformExtension.h"
#include "game/kit/combat/BattleEntity.h"

namespace Tavo::Game {

void BattleEquipmentBase::Init() {
    // Needed because a default BattleProperty is not zero: an untouched piece would add 1 Hp and 1
    // Power.
    Property.Reset();
    Battle = nullptr;
}

void BattleEquipmentBase::Equip(Ref<BattleEntity> battle) {
    Battle = battle;
    Extension::SetParentAndResetLocal(Trans, battle->Equipment.MountPointDic[Type()].Point);
    // Set after the local reset, so that Scale is what remains.
    SetLocalScaleValue(Scale);
}

void BattleEquipmentBase::Describe(TypeBuilder<BattleEquipmentBase>& type) {
    type.Base<EntityBase>()
        .Field("Scale", &BattleEquipmentBase::Scale)
        .Field("Property", &BattleEquipmentBase::Property);
}

}  // namespace Tavo::Game
