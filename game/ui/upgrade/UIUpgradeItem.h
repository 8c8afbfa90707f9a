#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "game/core/app/GameEvent.h"
#include "game/core/upgrade/UpgradeInfoReference.h"
#include "game/ui/UIBase.h"

namespace Tavo::inline Engine {
class Button;
class Image;
class RichText;
}  // namespace Tavo::inline Engine

namespace Tavo::Velora {
class VeloraPlayer;
}  // namespace Tavo::Velora

namespace Tavo::Game {

class UICostInfo;

/// Shows the row in force of one upgrade table, and sells the next for its price or for a rewarded video. All of its
/// parts are optional.
class UIUpgradeItem : public UIBase {
public:
    UpgradeInfoReference UpgradeInfo;
    List<GameEvent> TriggerRefreshEvent;   ///< It reads its table again on these, while it is enabled.
    List<GameEvent> DispatchUpgradeEvent;  ///< Follow `GameEvent::Upgrade` after each upgrade.
    Ref<SceneObject> FxUpgrade;
    Ref<RichText> Description;
    Ref<RichText> LevelText;
    Ref<Image> LevelProgress;
    Ref<RichText> ValueText;
    Ref<SceneObject> MaxLevelObj;
    Ref<Button> UpgradeBtn;
    AuthoredEvent<> OnUpgradeEvent;
    std::string RvKey;
    Ref<Button> RvUpgradeBtn;
    AuthoredEvent<> OnRvUpgradeEvent;
    Ref<UICostInfo> CostInfo;
    Ref<RichText> TextShort;               ///< Says how many coins a tap on a price out of reach falls short by.
    Ref<Velora::VeloraPlayer> ShortTween;  ///< Shows those words, and shakes the button's head.
    Delegate<bool()> CheckCanUpgradeAction = [] { return true; };  ///< One more condition for the paid button.

    int LevelIndex() const;
    int MaxLevel() const;
    bool IsMaxLevel() const;
    bool CanUpgrade() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Looks up the table of the current level and its row in force, and refreshes.
    virtual void RefreshData();
    void Refresh(bool immediately) override;

    virtual void OnUpgradeClick();
    virtual void OnUpgradeRvClick();
    /// Free of charge with `isRv`. When the table refuses, it only refreshes and answers false.
    virtual bool UpgradeImpl(bool isRv);

    static void Describe(TypeBuilder<UIUpgradeItem>& type);

private:
    void UpgradeAndReport(bool isRv);
};

}  // namespace Tavo::Game
