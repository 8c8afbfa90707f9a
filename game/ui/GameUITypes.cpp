/*
 * Hands the UI's types to the reflection registry, one call for each group of related types. The
 * groups follow the folders only roughly: UITab, from the lists folder, is registered with the
 * buttons.
 */
#include "game/ui/GameUITypes.h"

#include "engine/reflect/Registry.h"
#include "game/ui/animation/UIAnimation.h"
#include "game/ui/animation/UITweenPlayerHandler.h"
#include "game/ui/animation/VeloraPlayerEventTrigger.h"
#include "game/ui/buttons/UIBack.h"
#include "game/ui/buttons/UIButtonClose.h"
#include "game/ui/buttons/UIButtonShowUI.h"
#include "game/ui/buttons/UIRvButton.h"
#include "game/ui/buttons/UIToggleButton.h"
#include "game/ui/buttons/UIToggleButtonGroup.h"
#include "game/ui/fly/UIFlyIcon.h"
#include "game/ui/fly/UIFlyIconItem.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIKeyState.h"
#include "game/ui/hud/UIRunnerProgress.h"
#include "game/ui/lists/UITab.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/screens/UIGameProgress.h"
#include "game/ui/screens/UILoading.h"
#include "game/ui/screens/UILose.h"
#include "game/ui/screens/UIReady.h"
#include "game/ui/screens/UISwitchLevelBtn.h"
#include "game/ui/screens/UIWin.h"
#include "game/ui/store/AvatarSetting.h"
#include "game/ui/store/ItemGroupSetting.h"
#include "game/ui/store/UIAvatarStore.h"
#include "game/ui/store/UIItemGroupStore.h"
#include "game/ui/themes/ThemeSetting.h"
#include "game/ui/themes/UIThemeItem.h"
#include "game/ui/tips/UINotifyNode.h"
#include "game/ui/tips/UITip.h"
#include "game/ui/touch/UIFourWayControlPanel.h"
#include "game/ui/touch/UITouchCanvas.h"
#include "game/ui/upgrade/UIBalanceCounter.h"
#include "game/ui/upgrade/UICostInfo.h"
#include "game/ui/upgrade/UIUpgradeItem.h"

namespace Tavo::Game {

// The types are template arguments, so a name whose declaration isn't included fails to compile,
// while a type that is left out of the lists gives no error here. A new type needs both its header
// above and its name in a call. Within each call the names stand in alphabetical order.
void RegisterGameUITypes() {
    using Registry::Register;
    // UIBase has no include of its own; it arrives through the headers of the widgets that derive
    // from it.
    Register<UIBase, UIController, UIFollowSceneObject, UIPage>();
    Register<UIGameProgress, UILoading, UILose, UIReady, UISwitchLevelBtn, UIWin>();
    Register<UICoinBigNumber, UICostInfo, UIDiamondBigNumber, UIUpgradeItem>();
    Register<UIFlyIcon, UIFlyIconItem>();
    // UIButton arrives through the headers of UIButtonClose and UIButtonShowUI. UIRvButton has
    // pure virtual handlers, so no object of exactly that type can exist, and Register has to
    // accept such a type.
    Register<UIBack, UIButton, UIButtonClose, UIButtonShowUI, UIRvButton, UITab, UIToggleButton, UIToggleButtonGroup>();
    Register<UIAnimation, UITweenPlayerHandler, VeloraPlayerEventTrigger>();
    Register<AvatarSetting, ItemGroupSetting>();
    Register<UIAvatarItem, UIAvatarStore, UIItemGroupItem, UIItemGroupStore>();
    Register<UIFourWayControlPanel, UITouchCanvas>();
    Register<UINotifyNode, UITip, UITipItem>();
    Register<UIIndicator, UIKeyState, UIRunnerProgress>();
    Register<ThemeSetting, UIThemeItem>();
}

}  // namespace Tavo::Game
