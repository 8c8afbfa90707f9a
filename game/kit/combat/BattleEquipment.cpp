/*
 * Keeps a unit's list of worn pieces and rebuilds the unit's stats from it after each change; Init
 * must run first, since it sets the unit that is written to.
 */
#include "game/kit/combat/BattleEquipment.h"

#include "engine/scene/Transform.h"
#include "game/kit/combat/BattleEntity.h"
#include "game/kit/combat/BattleEquipmentBase.h"

namespace Tavo::Game {

void BattleEquipment::Init(Ref<BattleEntity> battle) {
    EquipmentList.Clear();
    // Emptied before refilling, because adding a type that is already present throws and a unit
    // may be initialised many times.
    MountPointDic.Clear();
    for (const BattleEquipmentMountPoint& point : MountPointList) MountPointDic.Add(point.Type, point);
    Battle = battle;
}

void BattleEquipment::AddEquipment(Ref<BattleEquipmentBase> equipment) {
    EquipmentList.Add(equipment);
    RefreshProperty();
}

void BattleEquipment::RemoveEquipment(Ref<BattleEquipmentBase> equipment) {
    if (EquipmentList.Remove(equipment)) RefreshProperty();
}

void BattleEquipment::RefreshProperty() {
    // Starts from the base each time instead of subtracting a removed piece. With a base Power of
    // 3, pieces of 2 and 4 give 9, and removing the 4 gives 5 again.
    Battle->Property.Copy(Battle->BaseProperty);
    for (const Ref<BattleEquipmentBase>& equipment : EquipmentList) Battle->Property.AddProperty(equipment->Property);
}

void BattleEquipmentMountPoint::Describe(TypeBuilder<BattleEquipmentMountPoint>& type) {
    type.Field("Type", &BattleEquipmentMountPoint::Type).Field("Point", &BattleEquipmentMountPoint::Point);
}

void BattleEquipment::Describe(TypeBuilder<BattleEquipment>& type) {
    type.Field("MountPointList", &BattleEquipment::MountPointList);
}

}  // namespace Tavo::Game
