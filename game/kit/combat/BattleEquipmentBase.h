#pragma once

#include "game/core/entity/EntityBase.h"
#include "game/kit/combat/BattleEquipment.h"
#include "game/kit/combat/BattleProperty.h"

namespace Tavo::Game {

/// A piece of equipment: what it adds to its wearer, and where it is worn.
class BattleEquipmentBase : public EntityBase {
public:
    float Scale = 1;  ///< Uniform scale on the mount point.
    BattleProperty Property;
    Ref<BattleEntity> Battle;

    virtual BattleEquipmentType Type() const = 0;
    /// Adds nothing, and is worn by nobody.
    virtual void Init();
    /// Puts it on the unit's mount point of its type; `BattleEquipment::AddEquipment` makes it count.
    virtual void Equip(Ref<BattleEntity> battle);

    static void Describe(TypeBuilder<BattleEquipmentBase>& type);
};

}  // namespace Tavo::Game
