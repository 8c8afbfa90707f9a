/*
 * Turns the time between the last noted exit and this launch into a coin offer. The launch time is
 * taken at creation, the absence is measured at the end of the frame, and the launch event then
 * opens the page or restarts the measure. Collecting the offer or quitting also moves the noted
 * exit time to now, so one absence is not paid twice.
 */
#include "game/farm/rewards/OfflineEarnings.h"

#include <fmt/format.h>

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/data/store/SaveData.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/util/RandUtil.h"
#include "game/core/save/SaveManager.h"
#include "game/farm/rewards/CoinReward.h"
#include "game/farm/rewards/UIOfflineEarnings.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

namespace {

void RestartAbsence() { SaveManager::Ins()->LastExitTime.SetDateTimeValue(DateTime::UtcNow()); }

}  // namespace

void OfflineEarnings::OnCreated() {
    EntityBaseOf::OnCreated();
    LaunchTime = DateTime::UtcNow();
    Log({"Offline Launch", LaunchTime});
}

void OfflineEarnings::OnEnabled() {
    EntityBaseOf::OnEnabled();
    Extension::ExecuteEndOfFrame(this, [this] {
        const TimeSpan away = LaunchTime - Save()->LastExitTime.DateTimeValue();
        // Rounded to whole minutes, so 60.6 minutes away count as 61.
        TotalMinutes = RoundTo(static_cast<float>(away.TotalMinutes()));
        Log({"Offline Time ", TotalMinutes});
    });
}

void OfflineEarnings::OnAppQuit() {
    Log({"Offline Exit", DateTime::UtcNow()});
    RestartAbsence();
    // Must follow RestartAbsence, or the written save would still hold the old exit time.
    Tavo::Data::Persistent::SaveData::Save();
}

void OfflineEarnings::ShowOfflineEarnings() {
    // The wait lets the measurement at the end of the frame finish before TotalMinutes is read.
    Extension::ExecuteNextFrame(this, [this] {
        // Strictly more: with the default of 60, exactly 60 minutes open no page.
        if (static_cast<float>(TotalMinutes) > MinMinutes)
            UI()->Show<UIOfflineEarnings>();
        else
            RestartAbsence();
    });
}

void OfflineEarnings::CapMinutes() {
    // Truncated so that a fractional limit is not exceeded: 90.5 gives 90.
    if (static_cast<float>(TotalMinutes) > MaxMinutes) TotalMinutes = TruncateTo(MaxMinutes);
}

std::string OfflineEarnings::GetTime() {
    CapMinutes();
    return fmt::format("{:02}{:02}", TotalMinutes / 60, TotalMinutes % 60);
}

float OfflineEarnings::GetEarnValue() {
    CapMinutes();
    // At the default rate, 125 minutes earn 1250.
    const float value = CoinPerMinutes * static_cast<float>(TotalMinutes);
    Log({"Value", TotalMinutes, value});
    return value;
}

void OfflineEarnings::GetEarn(float multiply) {
    const Ref<UIOfflineEarnings> page = UIOfflineEarnings::Ins();
    // The exchange sets the flag and returns its old value, so a second press while the coins fly
    // pays nothing.
    if (std::exchange(page->HasGetEarn, true)) return;
    const int value = RoundTo(GetEarnValue() * multiply);
    RestartAbsence();
    FlyCoinReward(value, page->Position(), Util::RandInt(10, 20), {page, &UIOfflineEarnings::Back});
}

void OfflineEarnings::Describe(TypeBuilder<OfflineEarnings>& type) {
    type.Base<EntityBase>()
        .Field("CoinPerMinutes", &OfflineEarnings::CoinPerMinutes)
        .Field("MinMinutes", &OfflineEarnings::MinMinutes)
        .Field("MaxMinutes", &OfflineEarnings::MaxMinutes)
        .Method("ShowOfflineEarnings", &OfflineEarnings::ShowOfflineEarnings, ListenAttribute{GameEvent::Launch});
}

}  // namespace Tavo::Game
