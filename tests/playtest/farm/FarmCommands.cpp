#include "tests/playtest/farm/FarmCommands.h"

#include <algorithm>
#include <iostream>

#include "game/farm/buildings/BuildingBase.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "tests/playtest/Command.h"
#include "tests/playtest/Session.h"
#include "tests/playtest/bot/Bot.h"
#include "tests/playtest/bot/Monkey.h"
#include "tests/playtest/farm/Driver.h"
#include "tests/playtest/farm/StateReport.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

namespace {

bool IsHeldByBuildingAt(Vector2 point) {
    return !Farm::CanSteer() && std::ranges::any_of(Farm::Buildings(), [&](const auto& building) {
        const float reach = Farm::BodyReach() + Farm::CellSizeOf(*building->Block->Area).Magnitude() / 2;
        return Farm::IsTrainAt(*building) && Vector2::Distance(Farm::PlaceOf(*building), point) <= reach;
    });
}

}  // namespace

void Drive(Session& session, const Words& words) {
    constexpr double TimeLimit = 60;
    const Vector2 target(static_cast<float>(words.Number(0)), static_cast<float>(words.Number(1)));
    Driver driver(session, TimeLimit);
    while (driver.GetGoing() && !driver.IsOver())
        if (driver.DriveTo(target) || IsHeldByBuildingAt(target)) return;
    throw Error("The train did not get there within a minute.");
}

void PrintState(Session& session, const Words&) { std::cout << StateReport(session) << std::endl; }

void AutoPlay(Session& session, const Words& words) { Bot(session, words.Seconds(0)).Play(); }

void MonkeyAbout(Session& session, const Words& words) { Monkey(session, words.Seconds(0)).Play(); }

}  // namespace Tavo::Playtest
