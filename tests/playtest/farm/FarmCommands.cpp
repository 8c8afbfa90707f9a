/*
 * Carries out the script commands that need the farm: driving to points, printing the state, and
 * letting the bot or the monkey play. `Drive` does its own work with a `Driver`, while the others
 * pass straight on to `StateReport`, `Bot` or `Monkey`.
 */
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
        // Half the cell's diagonal plus the train's own reach: a cell of 3 by 4 gives 2.5 plus
        // `BodyReach`.
        const float reach = Farm::BodyReach() + Farm::CellSizeOf(*building->Block->Area).Magnitude() / 2;
        return Farm::IsTrainAt(*building) && Vector2::Distance(Farm::PlaceOf(*building), point) <= reach;
    });
}

}  // namespace

void Drive(Session& session, const Words& words) {
    constexpr double TimeLimit = 60;
    // The finger stays down from one point to the next, so the train does not stop on the way.
    Driver driver(session, TimeLimit);
    // Numbers are read in pairs, so "1 2 5 6" means (1, 2) and then (5, 6). All points share the
    // one time limit.
    for (int i = 0; i < words.Count(); i += 2) {
        const Vector2 target(static_cast<float>(words.Number(i)), static_cast<float>(words.Number(i + 1)));
        const bool isLast = i + 2 == words.Count();
        bool isThere = false;
        // A drive that gets stuck is tried again with a fresh route until the time is up.
        while (!isThere && driver.GetGoing() && !driver.IsOver()) {
            isThere = driver.DriveTo(target) || (isLast && IsHeldByBuildingAt(target));
            // Only the last point may end at a building's page; losing control before that is an
            // error.
            if (!isThere && !isLast && !Farm::CanSteer()) throw Error("The train was held on its way.");
        }
        if (!isThere) throw Error("The train did not get there within a minute.");
    }
}

void PrintState(Session& session, const Words&) { std::cout << StateReport(session) << std::endl; }

void AutoPlay(Session& session, const Words& words) { Bot(session, words.Seconds(0)).Play(); }

void MonkeyAbout(Session& session, const Words& words) { Monkey(session, words.Seconds(0)).Play(); }

}  // namespace Tavo::Playtest
