#pragma once

#include <string>

#include "engine/base/time/DateTime.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// Offers coins at launch for the time since the game was last quit. It must be in the scene from the start.
class OfflineEarnings : public EntityBaseOf<OfflineEarnings> {
public:
    float CoinPerMinutes = 10;
    float MinMinutes = 60;    ///< Only a longer absence is paid for.
    float MaxMinutes = 1440;  ///< What lies beyond is not.

    DateTime LaunchTime;   ///< In UTC.
    int TotalMinutes = 0;  ///< Measured at the end of the first frame.

    void OnCreated() override;
    void OnEnabled() override;
    void OnApplicationQuit() override { OnAppQuit(); }
    /// Notes the time of leaving. Pausing does not, and an offer that was not collected is dropped.
    void OnAppQuit();

    /// Shows the page in the next frame, or after a short absence starts the measure again.
    void ShowOfflineEarnings();
    /// Hours and minutes with nothing between them: "0205".
    std::string GetTime();
    float GetEarnValue();
    /// Once for each showing of the page, which closes when the coins have arrived.
    void GetEarn(float multiply);

    static void Describe(TypeBuilder<OfflineEarnings>& type);

private:
    void CapMinutes();
};

}  // namespace Tavo::Game
