#pragma once

#include "engine/base/containers/Dictionary.h"
#include "engine/base/containers/List.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {
class Transform;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class BattleEntity;
class BattleEquipmentBase;

enum class BattleEquipmentType { Default = 0 };
TAVO_ENUM(BattleEquipmentType, Default)

/// Where equipment of one type is worn.
struct BattleEquipmentMountPoint {
    BattleEquipmentType Type = BattleEquipmentType::Default;
    Ref<Transform> Point;

    static void Describe(TypeBuilder<BattleEquipmentMountPoint>& type);
};

/// A unit's mount points and what it wears, whose values add up to the unit's `Property`.
struct BattleEquipment {
    List<BattleEquipmentMountPoint> MountPointList;
    List<Ref<BattleEquipmentBase>> EquipmentList;
    Ref<BattleEntity> Battle;
    Dictionary<BattleEquipmentType, BattleEquipmentMountPoint> MountPointDic;

    /// Takes nothing off the old list's items. Two mount points of one type throw.
    void Init(Ref<BattleEntity> battle);
    void AddEquipment(Ref<BattleEquipmentBase> equipment);
    void RemoveEquipment(Ref<BattleEquipmentBase> equipment);
    /// The unit's base values plus those of every piece; its current hit points stay.
    void RefreshProperty();

    static void Describe(TypeBuilder<BattleEquipment>& type);
};

}  // namespace Tavo::Game
