/*
 * Registers the kit's classes with the reflection registry in one call, group by group, then hands
 * scenery, touch and transport to functions of their own. A class added to the kit needs its
 * header included here and its name in one of the lists.
 */
#include "game/kit/KitTypes.h"

#include "engine/reflect/Registry.h"
#include "game/kit/buffs/BuffInvincible.h"
#include "game/kit/buffs/BuffShift.h"
#include "game/kit/buffs/PlayerBuff.h"
#include "game/kit/buffs/UIRvBuff.h"
#include "game/kit/combat/BattleEntity.h"
#include "game/kit/combat/EntityHealth.h"
#include "game/kit/combat/ShootBullet.h"
#include "game/kit/combat/Shooter.h"
#include "game/kit/combat/UIShootPoint.h"
#include "game/kit/controls/PlayerControlEmpty.h"
#include "game/kit/controls/PlayerControlFps.h"
#include "game/kit/controls/PlayerControlOmnidirectional.h"
#include "game/kit/controls/PlayerControlPath.h"
#include "game/kit/controls/PlayerControlShoot.h"
#include "game/kit/controls/PlayerControlThrow.h"
#include "game/kit/items/BuffItemData.h"
#include "game/kit/items/ItemChangeGamePhase.h"
#include "game/kit/items/ItemCurrency.h"
#include "game/kit/items/ItemDeathBlock.h"
#include "game/kit/items/ItemEmpty.h"
#include "game/kit/items/ItemMoveBack.h"
#include "game/kit/items/ItemPhysicObstacle.h"
#include "game/kit/items/ItemPoint.h"
#include "game/kit/items/ItemRunnerPath.h"
#include "game/kit/items/ItemRvBuff.h"
#include "game/kit/items/ItemShowUI.h"
#include "game/kit/items/ItemTemplateSpawner.h"
#include "game/kit/items/PlayerRankCondition.h"
#include "game/kit/items/breakable/ItemBreakable.h"
#include "game/kit/items/runner/ItemJump.h"
#include "game/kit/items/runner/ItemSlide.h"
#include "game/kit/items/triggers/ProgressTrigger.h"
#include "game/kit/items/triggers/TimerTrigger.h"
#include "game/kit/items/values/ItemChangePropertyValue.h"
#include "game/kit/navigation/Detector.h"
#include "game/kit/navigation/DynamicNavMeshBaker.h"
#include "game/kit/navigation/Follower.h"
#include "game/kit/navigation/Navigator.h"
#include "game/kit/navigation/PathFollower.h"
#include "game/kit/paths/LevelBlock.h"
#include "game/kit/paths/LevelPathFollower.h"
#include "game/kit/paths/LevelPathLine.h"
#include "game/kit/paths/LevelPathSpline.h"
#include "game/kit/placement/AutoPlaceTool.h"
#include "game/kit/player/OptionalParts.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerHealth.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/player/PlayerRender.h"
#include "game/kit/player/PlayerSetting.h"
#include "game/kit/player/PlayerState.h"
#include "game/kit/scenery/SceneryTypes.h"
#include "game/kit/stack/EndlessRainbow.h"
#include "game/kit/stack/StackDownAnimation.h"
#include "game/kit/stack/StackList.h"
#include "game/kit/touch/TouchTypes.h"
#include "game/kit/transport/TransportTypes.h"

namespace Tavo::Game {

void RegisterKitTypes() {
    using Registry::Register;
    // `PlayerAI`, `PlayerAttack` and `PlayerFx` have no header of their own name above; their
    // declarations come in through another of the includes.
    Register<Player, PlayerAI, PlayerAttack, PlayerFx, PlayerHealth, PlayerMove, PlayerRender, PlayerSetting,
             PlayerState>();
    Register<PlayerControlEmpty, PlayerControlFps, PlayerControlOmnidirectional, PlayerControlPath, PlayerControlShoot,
             PlayerControlThrow>();
    Register<LevelBlock, LevelPathFollower, LevelPathLine, LevelPathSpline>();
    // `BuffBase` is left out: it has pure virtual methods, so no instance of it can be made.
    // `BuffInvincible` and `BuffShift` declare no `Describe` and inherit the one from `BuffBase`.
    // `BuffManager` creates buffs from their type alone, so a new buff class belongs in this list
    // beside them.
    Register<BuffInvincible, BuffShift, PlayerBuff, UIRvBuff>();
    Register<EndlessRainbow, StackDownAnimation, StackList>();
    // `ItemBuff`, `ItemCoin`, `ItemDiamond` and `ItemKey` likewise come from headers with other
    // names, so a search for a file called after them finds no include here.
    Register<BuffItemData, ItemBuff, ItemChangeGamePhase, ItemCoin, ItemDeathBlock, ItemDiamond, ItemEmpty, ItemKey,
             ItemMoveBack, ItemPhysicObstacle, ItemPoint, ItemRunnerPath, ItemRvBuff, ItemShowUI, ItemTemplateSpawner,
             ItemChangePropertyValue, PlayerRankCondition>();
    Register<BreakableConfigData, ItemBreakable, ItemJump, ItemSlide>();
    // Plain data goes in beside the classes that use it, as `BreakableConfigData` does in the list
    // before.
    Register<ProgressTrigger, ProgressTriggerData, TimerTrigger, TriggerCallback>();
    Register<BattleEntity, EntityHealth, ShootBullet, Shooter, UIShootPoint>();
    // Both detectors are registered under their own names, although the include for detection is
    // just `Detector.h`.
    Register<ObstacleDetector, PathDetector, Navigator>();
    Register<DynamicNavMeshBaker, Follower, PathFollower>();
    Register<AutoPlaceTool>();
    // These three groups keep their own lists, so a new class of theirs is added there and not in
    // this function.
    RegisterSceneryTypes();
    RegisterTouchTypes();
    RegisterTransportTypes();
}

}  // namespace Tavo::Game
