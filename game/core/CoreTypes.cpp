/*
 * Enters the core's enums, components and data classes in the reflection registry, in one function
 * and grouped by subject. The types are template arguments, so the set is fixed at compile time: a
 * new type needs its declaration included above and its name in one of the groups.
 */
#include "game/core/CoreTypes.h"

#include "engine/reflect/Registry.h"
#include "game/core/app/AppEvent.h"
#include "game/core/app/AppManager.h"
#include "game/core/app/Conditions.h"
#include "game/core/app/GamePhases.h"
#include "game/core/app/GameState.h"
#include "game/core/app/UIEvent.h"
#include "game/core/app/UITouchEvent.h"
#include "game/core/business/BusinessBlockInfo.h"
#include "game/core/business/ItemUnlockBusinessBlock.h"
#include "game/core/debug/TestManager.h"
#include "game/core/debug/TestTimer.h"
#include "game/core/device/DynamicResolution.h"
#include "game/core/device/Lock60Fps.h"
#include "game/core/device/VibrationController.h"
#include "game/core/effects/GameEffect.h"
#include "game/core/effects/GameEffectAudio.h"
#include "game/core/entity/EntityProperty.h"
#include "game/core/entity/EntityPropertyInitializer.h"
#include "game/core/level/EnvironmentSetting.h"
#include "game/core/level/Level.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/settings/AudioSetting.h"
#include "game/core/settings/GeneralSetting.h"
#include "game/core/upgrade/UpgradeManager.h"
#include "game/core/upgrade/UpgradePropertyCollection.h"
#include "game/core/view/CameraManager.h"
#include "game/core/view/LayerManager.h"

namespace Tavo::Game {

void RegisterCoreTypes() {
    using Registry::Register;
    // These are the enums of the event bus and of swipes. Other enums, such as GamePhaseType and
    // ConditionCompareType, are not listed here.
    Register<GameEvent, UIEvent, AppEvent, UITouchEvent>();
    Register<EmptyEntity, EntityPropertyInitializer>();
    Register<EntityPropertyBool, EntityPropertyColor, EntityPropertyFloat, EntityPropertyFloatRange, EntityPropertyInt,
             EntityPropertyIntRange, EntityPropertyString, EntityPropertyVector2, EntityPropertyVector3,
             EntityPropertyVector3Range>();
    // Of the conditions, only the concrete classes are listed; the templates they derive from are
    // abstract.
    Register<AppManager, GameState, GamePhaseCondition, ValueCompareCondition>();
    // One handler class for each bit of GamePhaseType, from Ready to Reward. None has no handler,
    // since it stands for the time before the first phase. A new phase needs its bit, its class
    // and its entry here.
    Register<GameReady, GameStart, GamePlay, GamePause, GameWin, GameLose, GameEndless, GameReward>();
    Register<LevelManager, Level, LevelData, SaveManager>();
    Register<AudioSetting, EnvironmentSetting, GeneralSetting>();
    // CostUpgradeData is also the base of BusinessBlockData, which is registered further down.
    Register<UpgradeManager, UpgradePropertyCollection, CostUpgradeData>();
    Register<CameraManager, LayerManager>();
    Register<DynamicResolution, Lock60Fps, Marlow::BounceRound::Vibration::VibrationController>();
    Register<GameEffect, GameEffectActive, GameEffectAnimator, GameEffectAudio, GameEffectCallback, GameEffectFx,
             GameEffectItem, GameEffectSubEffect, GameEffectTweenPlayer, GameEffectVibration>();
    // BusinessBlockData is the table row and is listed; BusinessBlockInfo, which holds the
    // progress, is not.
    Register<BusinessBlock, BusinessBlockData, ItemUnlockBusinessBlock>();
    Register<TestManager, TestTimer>();
}

}  // namespace Tavo::Game
