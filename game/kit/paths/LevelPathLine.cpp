/*
 * A straight path between two transforms. `Init` stores their distance as the length, by which
 * later queries turn a distance into a factor, so it has to run again if the ends move apart or
 * closer.
 */
#include "game/kit/paths/LevelPathLine.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void LevelPathLine::Init() {
    LevelPath::Init();
    Length = Vector3::Distance(StartPosition(), EndPosition());
}

Vector3 LevelPathLine::GetPositionByFactor(float factor) const {
    return Start && End ? Vector3::Lerp(Start->Position(), End->Position(), factor) : Vector3::Zero();
}

PathPlace LevelPathLine::GetPositionByDistance(float distance) const {
    // On a path 10 long, 12 is past the end with 2 left over, and 5 gives factor 0.5.
    if (distance >= Length) return {true, EndPosition(), distance - Length};
    return {false, GetPositionByFactor(distance / Length), 0};
}

void LevelPathLine::Describe(TypeBuilder<LevelPathLine>& type) {
    type.Base<LevelPath>().Field("Start", &LevelPathLine::Start).Field("End", &LevelPathLine::End);
}

}  // namespace Tavo::Game
