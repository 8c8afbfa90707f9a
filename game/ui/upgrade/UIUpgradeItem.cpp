/*
 * Binds one upgrade table to a row of the interface: `RefreshData` looks the table up and
 * `Refresh` paints what was found. A tap on the paid button, or the callback of a rewarded video,
 * goes through `UpgradeAndReport` to `UpgradeImpl`, which changes the level, sends the events and
 * looks the table up again. `UpgradeInfo` is the state that these steps share, and its `Info` and
 * `Data` have to be looked up before the level queries are called.
 */
#include "game/ui/upgrade/UIUpgradeItem.h"

#include "engine/base/text/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "framework/tween/core/players/VeloraPlayer.h"
#include "game/ads/SDKUtil.h"
#include "game/core/upgrade/UpgradeData.h"
#include "game/core/upgrade/UpgradeInfo.h"
#include "game/ui/pages/UIController.h"
#include "game/ui/upgrade/UICostInfo.h"

namespace Tavo::Game {

// The ID of the row in force serves as its level in the text, the progress bar and the report.
int UIUpgradeItem::LevelIndex() const { return UpgradeInfo.Data->ID; }

int UIUpgradeItem::MaxLevel() const { return UpgradeInfo.Info->Count(); }

bool UIUpgradeItem::IsMaxLevel() const { return UpgradeInfo.Info->IsMaxLevel(); }

// The extra condition is asked only once the table itself allows the upgrade.
bool UIUpgradeItem::CanUpgrade() const { return UpgradeInfo.Info->CanUpgrade() && CheckCanUpgradeAction(); }

void UIUpgradeItem::OnCreated() {
    UIBase::OnCreated();
    if (UpgradeBtn) UpgradeBtn->OnClick.AddListener({this, &UIUpgradeItem::OnUpgradeClick});
    if (RvUpgradeBtn) RvUpgradeBtn->OnClick.AddListener({this, &UIUpgradeItem::OnUpgradeRvClick});
    // The grey button buys nothing, but a tap on it shakes its head and says what is missing. It answers the press:
    // by the click, a tap that the coins covered has moved the row on to a price that they do not.
    if (UpgradeBtn && TextShort)
        UI::UIEventListener::Get(UpgradeBtn->GetSceneObject())->onDown +=
            {this, [this](auto&&...) {
                 if (!UpgradeInfo.Info || IsMaxLevel()) return;
                 const int missing = UICostInfo::CoinsShort(UpgradeInfo.Data->CostCoin);
                 // Only coins are counted, so a button that is grey for another reason stays
                 // silent.
                 if (missing <= 0) return;
                 TextShort->SetContent(UICostInfo::CoinsShortWords(missing));
                 if (!ShortTween) return;
                 // A tap may come while the words of the last one still show, so the tween is
                 // stopped before it starts again.
                 Velora::Stop(ShortTween);
                 Velora::Play(ShortTween, true);
             }};
}

void UIUpgradeItem::OnEnabled() {
    UIBase::OnEnabled();
    if (!Upgrade()) return;
    for (const GameEvent event : TriggerRefreshEvent)
        Events::Sirrel::Listen(event, {this, &UIUpgradeItem::RefreshData});
    RefreshData();
}

void UIUpgradeItem::OnDisabled() {
    UIBase::OnDisabled();
    // Takes off the same pairs of object and method that `OnEnabled` listened with, so the list
    // must not change while the item is enabled.
    for (const GameEvent event : TriggerRefreshEvent)
        Events::Sirrel::Remove(event, {this, &UIUpgradeItem::RefreshData});
}

void UIUpgradeItem::RefreshData() {
    // With a current level the lookup is repeated on every call. Otherwise it is kept until
    // `IsInit` is cleared, as `UpgradeImpl` does.
    if (!UpgradeInfo.IsInit || CurrentLevel()) UpgradeInfo.Init();
    Refresh(false);
}

void UIUpgradeItem::Refresh(bool immediately) {
    UIBase::Refresh(immediately);
    if (!UpgradeInfo.Info) return;

    const auto row = UpgradeInfo.Data;
    if (Description) Description->SetContent(row->Description);
    if (LevelText) LevelText->SetContent(std::to_string(LevelIndex()));
    if (ValueText) ValueText->SetContent(FormatValue(row->Value));
    if (CostInfo) CostInfo->Refresh(static_cast<float>(row->CostCoin), static_cast<float>(row->CostDiamond));
    // The casts keep the fraction: row 3 of 10 fills 0.3 of the bar, where whole numbers would
    // give 0.
    if (LevelProgress) LevelProgress->SetFillAmount(static_cast<float>(LevelIndex()) / static_cast<float>(MaxLevel()));

    // An upgrade that is out of reach for now only greys its button. At the last level the button
    // disappears.
    const auto offer = [this](Ref<Button> button, bool isPossible) {
        button->SetInteractable(isPossible);
        button->GetSceneObject()->SetActive(!IsMaxLevel());
    };
    if (UpgradeBtn) offer(UpgradeBtn, CanUpgrade());
    if (RvUpgradeBtn) offer(RvUpgradeBtn, SDKUtil::IsRewardVideoReady(RvKey));
    if (MaxLevelObj) MaxLevelObj->SetActive(IsMaxLevel());
}

void UIUpgradeItem::OnUpgradeClick() { UpgradeAndReport(false); }

void UIUpgradeItem::OnUpgradeRvClick() {
    // The click itself upgrades nothing; the free upgrade waits for the callback.
    SDKUtil::RewardVideo(RvKey, {this, [this] { UpgradeAndReport(true); }});
}

void UIUpgradeItem::UpgradeAndReport(bool isRv) {
    if (!UpgradeImpl(isRv)) return;
    // `UpgradeImpl` has refreshed by now, so `LevelIndex` gives the level reached and not the one
    // left behind.
    SDKUtil::Event(isRv ? "Upgrade Rv" : "Upgrade ", {"Type", UpgradeInfo.Type, "Level", LevelIndex()});
}

bool UIUpgradeItem::UpgradeImpl(bool isRv) {
    const bool isDone = isRv ? UpgradeInfo.Info->ForceUpgrade() : UpgradeInfo.Info->Upgrade();
    if (isDone) {
        if (FxUpgrade) SpawnFx(FxUpgrade, UI()->AlwaysTrans, Position());
        (isRv ? OnRvUpgradeEvent : OnUpgradeEvent).Invoke();
        Dispatch(GameEvent::Upgrade);
        for (const GameEvent event : DispatchUpgradeEvent) Dispatch(event);
    }
    // Makes `RefreshData` look the row up again. A refresh set off by the events above may have
    // kept the old lookup, because the flag was still set then.
    UpgradeInfo.IsInit = false;
    RefreshData();
    return isDone;
}

void UIUpgradeItem::Describe(TypeBuilder<UIUpgradeItem>& type) {
    type.Base<UIBase>()
        .Field("UpgradeInfo", &UIUpgradeItem::UpgradeInfo)
        .Field("TriggerRefreshEvent", &UIUpgradeItem::TriggerRefreshEvent)
        .Field("DispatchUpgradeEvent", &UIUpgradeItem::DispatchUpgradeEvent)
        .Field("FxUpgrade", &UIUpgradeItem::FxUpgrade)
        .Field("Description", &UIUpgradeItem::Description)
        .Field("LevelText", &UIUpgradeItem::LevelText)
        .Field("LevelProgress", &UIUpgradeItem::LevelProgress)
        .Field("ValueText", &UIUpgradeItem::ValueText)
        .Field("MaxLevelObj", &UIUpgradeItem::MaxLevelObj)
        .Field("UpgradeBtn", &UIUpgradeItem::UpgradeBtn)
        .Field("OnUpgradeEvent", &UIUpgradeItem::OnUpgradeEvent)
        .Field("RvKey", &UIUpgradeItem::RvKey)
        .Field("RvUpgradeBtn", &UIUpgradeItem::RvUpgradeBtn)
        .Field("OnRvUpgradeEvent", &UIUpgradeItem::OnRvUpgradeEvent)
        .Field("CostInfo", &UIUpgradeItem::CostInfo)
        .Field("TextShort", &UIUpgradeItem::TextShort)
        .Field("ShortTween", &UIUpgradeItem::ShortTween)
        .Method("RefreshData", &UIUpgradeItem::RefreshData);
}

}  // namespace Tavo::Game
