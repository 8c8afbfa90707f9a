#include "tests/playtest/bot/Bot.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numeric.h"
#include "game/farm/buildings/BuildingOrder.h"
#include "game/farm/buildings/BuildingShop.h"
#include "game/farm/buildings/BuildingStorage.h"
#include "game/farm/map/TextureManager.h"
#include "game/farm/map/WorldMapArea.h"
#include "game/farm/map/WorldMapBlock.h"
#include "game/farm/orders/OrderInfo.h"
#include "game/farm/orders/OrderManager.h"
#include "game/farm/pages/UIGame.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/Train.h"
#include "tests/playtest/Session.h"
#include "tests/playtest/bot/Chore.h"
#include "tests/playtest/bot/Pages.h"
#include "tests/playtest/bot/Shopping.h"
#include "tests/support/game/Farm.h"

namespace Tavo::Playtest {

using namespace Game;

namespace {

// In seconds.
constexpr double Breather = 0.25;
constexpr double LongestWait = 60;

bool IsFull() { return Farm::Train()->IsCapacityFull(); }
bool HasGoods() { return bool(Farm::Train()->TopProduct(ProductTypeData::IsForSale)); }

/// Enough to plant a block.
bool HasSeeds() {
    const auto top = Farm::Train()->TopProduct(ProductTypeData::IsSeed);
    return top && Farm::Train()->CountProducts(ProductTypeData::IsSeed) >= top->TypeData->RequireSeedCount;
}

bool CanCollectOrder() {
    return std::ranges::any_of(OrderManager::Ins()->InfoList,
                               [](const auto& slot) { return slot->OrderIndex >= 0 && slot->CanGetReward(); });
}

float DistanceTo(Vector2 place) { return Vector2::Distance(Farm::TrainPosition(), place); }

WorldBlockPhaseType PhaseOf(const WorldMapArea& area) { return area.BlockList.Front()->Info->CurrentPhase; }

/// Holds once this run has seen the last thing bought.
Driver::Condition HasJustFinished(const Session& session) {
    const auto hasFinished = [&session] { return session.Firsts().Times().ContainsKey("everything"); };
    return hasFinished() ? Driver::Condition() : hasFinished;
}

}  // namespace

Bot::Bot(Session& session, double seconds) : _session(session), _driver(session, seconds, HasJustFinished(session)) {}

void Bot::Play() {
    while (!_driver.IsOver()) {
        const double start = _session.Time();
        if (!Farm::Page().As<UIGame>())
            UsePage(_session, _driver);
        else if (Farm::CanSteer())
            TakeTurn();
        if (_session.Time() == start) _driver.Wait(Breather);
    }
}

void Bot::TakeTurn() {
    if (const auto purchase = AffordablePurchase()) return Buy(*purchase);
    if (CanCollectOrder() && Visit(TypeOf<BuildingOrder>())) return;
    TendArea();
}

void Bot::Buy(const Purchase& purchase) {
    if (purchase.Upgrade) Visit(TypeOf<BuildingUpgrade>());
    if (purchase.Seed) Visit(TypeOf<BuildingShop>());
    if (!purchase.Area) return;

    // Up to the fence under the price tag, facing the land.
    const WorldMapArea& area = *purchase.Area;
    const Vector2 gate = Farm::GateOf(area);
    const Vector2 way = gate - Farm::OnGround(area.Position());
    const Vector2 out =
        std::abs(way.X) > std::abs(way.Y) ? Vector2(way.X > 0 ? 1 : -1, 0) : Vector2(0, way.Y > 0 ? 1 : -1);
    constexpr float RunUp = 3;
    if (Farm::Train()->CurrentArea == purchase.Area && !area.TrainHoverCo.IsRunning())
        _driver.DriveTo(gate + out * (RunUp + 2));
    _driver.DriveTo(gate + out * RunUp);
    _driver.DriveTo(gate);
    _driver.Wait(LongestWait, [&] { return !area.TrainHoverCo.IsRunning(); });
    if (area.IsUnlock() && YieldOf(area) > 0 && !_area) _area = purchase.Area;
}

void Bot::Unload() {
    // What is sold last is paid for as it lands.
    constexpr double LastFlight = 0.5;
    const Type& building = HasGoods() ? TypeOf<BuildingStorage>() : TypeOf<BuildingTrash>();
    if (!Visit(building)) return;
    const auto taker = Farm::Building(building).As<UnloadingBuilding>();
    _driver.Wait(LongestWait, [&] { return !taker->TransferCoCache.IsRunning(); });
    _driver.Wait(LastFlight);
}

bool Bot::Visit(const Type& buildingClass) {
    const Ref<BuildingBase> building = Farm::Building(buildingClass);
    if (!building) return false;
    const Vector2 place = Farm::PlaceOf(*building);
    const float lotRadius = Farm::CellSizeOf(*building->Block->Area).Magnitude() / 2;
    if (Farm::IsTrainAt(*building)) BackAwayFrom(place, lotRadius, Farm::BodyReach());
    _driver.DriveTo(place);
    // A pad that acts only on a train standing still acts a quarter second after the finger lifts.
    constexpr double Settle = 0.3;
    if (building->WaitsForStop()) _driver.Wait(Settle);
    return Farm::IsTrainAt(*building);
}

void Bot::BackAwayFrom(Vector2 place, float radius, float reach) {
    // A building ignores a train that is back sooner.
    constexpr double TriggerInterval = 0.5;
    // Toward the middle of the farm, where there is sure to be room.
    Vector2 middle;
    for (const auto& area : Farm::Areas())
        middle += Farm::OnGround(area->Position()) / static_cast<float>(Farm::Areas().Count());
    const Vector2 away = middle == place ? Vector2(1, 0) : (middle - place).Normalized();
    _driver.DriveTo(place + away * (radius + reach + 1));
    _driver.Wait(TriggerInterval);
}

void Bot::TendArea() {
    if (!_area || Chore::Of(*_area).What == Chore::Kind::None) _area = ChooseArea();
    if (!_area) return HasGoods() ? Unload() : void();
    _lastTended.Set(_area, _session.Time());

    const Chore chore = Chore::Of(*_area);
    if (chore.What == Chore::Kind::Plant) {
        if (HasSeeds()) return Do(chore, [] { return !HasSeeds(); });
        // The shop gives only as much seed as there is room for.
        const int need = chore.Spots.Count() * BestSeed()->TypeData->RequireSeedCount;
        const bool lacksRoom = Farm::Load() > 0 && Farm::Train()->Capacity - Farm::Load() < need;
        return lacksRoom ? Unload() : void(Visit(TypeOf<BuildingShop>()));
    }

    const bool isPlowing = chore.What == Chore::Kind::Work && PhaseOf(*_area) == WorldBlockPhaseType::Plow;
    // A harvest takes half the room that its seeds left, but spare seeds crowd out hay and ore.
    const bool isCluttered = chore.What == Chore::Kind::Work &&
                             Farm::Train()->CountProducts(ProductTypeData::IsSeed) * 2 > Farm::Train()->Capacity;
    if (!isPlowing && (IsFull() || isCluttered)) {
        // The barn leaves on the train the seeds that a field being sown waits for, so those go there.
        if (HasSeeds())
            for (const auto& area : Farm::Areas())
                if (area->IsUnlock() && Chore::Of(*area).What == Chore::Kind::Plant) return void(_area = area);
        return Unload();
    }
    Do(chore, isPlowing ? Driver::Condition() : IsFull);
}

Ref<WorldMapArea> Bot::ChooseArea() const {
    // What it costs to work an area, as a length of drive; and how long it takes to tire of neglecting one.
    constexpr float WorkAsDistance = 60;
    constexpr double Restlessness = 300;

    Ref<WorldMapArea> best;
    double bestAppeal = 0;
    for (const auto& area : Farm::Areas()) {
        if (!area->IsUnlock() || YieldOf(*area) == 0) continue;
        const Chore::Kind chore = Chore::Of(*area).What;
        if (chore == Chore::Kind::None) continue;

        const double* tended = _lastTended.Find(area);
        const double neglect = 1 + (_session.Time() - (tended ? *tended : 0)) / Restlessness;
        const bool isUrgent = chore == Chore::Kind::Harvest || (chore == Chore::Kind::Plant && HasSeeds());
        const double appeal = YieldOf(*area) * neglect * (isUrgent ? 10 : 1) /
                              (WorkAsDistance + DistanceTo(Farm::OnGround(area->Position())));
        if (appeal <= bestAppeal) continue;
        best = area;
        bestAppeal = appeal;
    }
    return best;
}

void Bot::Do(const Chore& chore, const Driver::Condition& mustStop) {
    const WorldMapArea& area = *_area;
    // Each phase starts on a new mask.
    const Shared<Texture2D> mask = area.TextureManager->MaskTex;
    const WorldBlockPhaseType phase = PhaseOf(area);
    const auto hasMovedOn = [&] { return area.TextureManager->MaskTex != mask || PhaseOf(area) != phase; };
    const Driver::Condition until = [&] { return hasMovedOn() || (mustStop && mustStop()); };

    const Vector2 nearest = std::ranges::min(chore.Spots, {}, DistanceTo);
    if (_fruitlessPasses == 0) {
        SweepLane(chore, nearest, until);
    } else {
        if (_fruitlessPasses > 1) BackAwayFrom(nearest, chore.Reach, Farm::TrainReach());
        _driver.DriveTo(nearest, until);
    }

    const Chore left = Chore::Of(area);
    const bool wasFruitless = !hasMovedOn() && left.What == chore.What && left.Spots.Count() >= chore.Spots.Count();
    _fruitlessPasses = wasFruitless ? _fruitlessPasses + 1 : 0;
    // A field's round ends with its harvest, and a pit's with each pass.
    const bool hasComeRound = hasMovedOn() && (phase == WorldBlockPhaseType::Gain ||
                                               PhaseOf(area) == area.BlockList.Front()->Data.DefaultPhase);
    if (hasComeRound && left.What != Chore::Kind::Gather) _area = nullptr;
}

void Bot::SweepLane(const Chore& chore, Vector2 spot, const Driver::Condition& until) {
    // Lanes run along x, and overlap a little.
    const Rect ground = Farm::GroundOf(*_area);
    const int laneCount = CeilTo(ground.Height / (chore.Reach * 1.7f));
    const float laneWidth = ground.Height / static_cast<float>(laneCount);
    const auto laneOf = [&](Vector2 place) { return FloorTo((place.Y - ground.YMin()) / laneWidth); };

    List<Vector2> lane = chore.Spots;
    lane.RemoveAll([&](Vector2 other) { return laneOf(other) != laneOf(spot); });
    const auto [west, east] = std::ranges::minmax(lane, {}, &Vector2::X);
    const auto [south, north] = std::ranges::minmax(lane, {}, &Vector2::Y);
    Vector2 from(west.X, (south.Y + north.Y) / 2), to(east.X, from.Y);
    if (DistanceTo(to) < DistanceTo(from)) std::swap(from, to);
    if (_driver.DriveTo(from, until)) _driver.DriveTo(to, until);
}

}  // namespace Tavo::Playtest
