#pragma once

#include <string>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Rect.h"
#include "engine/base/maths/Vector3.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/base/object/Ref.h"
#include "engine/base/object/Shared.h"
#include "engine/reflect/TypeOf.h"

namespace Tavo::Game {
class BuildingBase;
class Train;
class UIPage;
class UpgradeInfo;
class WorldMapArea;
}  // namespace Tavo::Game

namespace Tavo {

/// What can be seen of the running farm. Nothing here changes it. Places are on the ground, as world x and z.
namespace Farm {

inline Vector2 OnGround(Vector3 position) { return {position.X, position.Z}; }

/// Null while the game is loading. The rest needs a train.
Ref<Game::Train> Train();
/// The page on top, or null.
Ref<Game::UIPage> Page();
/// Whether a drag would move the train now.
bool CanSteer();

Vector2 TrainPosition();
/// How far from that its collider can reach, whichever way it faces.
float TrainReach();
/// How far from that the train covers the ground in the game's view, whichever way it faces: its far end, and as far
/// again as it is high, for the camera's slant.
float BodyReach();
/// The ground corners of the train's footprint, which its control keeps off locked land, as it stands.
List<Vector2> BodyCorners();
int Load();
Decimal Coins();

const List<Ref<Game::WorldMapArea>>& Areas();
Rect GroundOf(const Game::WorldMapArea& area);
Vector2 CellSizeOf(const Game::WorldMapArea& area);
/// Where a locked area takes coins from a train that stands there.
Vector2 GateOf(const Game::WorldMapArea& area);
/// The ground that a locked area's fence keeps the train off; empty once it is open.
Rect FenceOf(const Game::WorldMapArea& area);
/// The mean of its blocks. Unlike the area's own figure, asking moves nothing on.
float ProgressOf(const Game::WorldMapArea& area);

List<Ref<Game::BuildingBase>> Buildings();
/// The first of that class, or null.
Ref<Game::BuildingBase> Building(const Type& type);
Vector2 PlaceOf(const Game::BuildingBase& building);
bool IsTrainAt(const Game::BuildingBase& building);

/// The records of the level's upgrade tables.
List<Shared<Game::UpgradeInfo>> Upgrades();
/// Every area and seed is unlocked, and every upgrade at its last level.
bool HasEverything();

}  // namespace Farm

}  // namespace Tavo
