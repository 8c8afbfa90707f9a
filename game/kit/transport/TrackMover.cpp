/*
 * Turns a distance along a track into a position and a facing. Init, Move and SetToPoint all end
 * in MoveDistance, which takes off full laps, finds the sample at or before the distance and
 * blends towards the next. The track must have been initialised first, as its totals and links are
 * read here.
 */
#include "game/kit/transport/TrackMover.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void TrackMover::Init(Ref<Game::TrackLine> track) {
    TrackLine = track;
    PointIndex = 0;
    Distance = 0;
    Move(0, 0);
}

void TrackMover::Move(float speed, float deltaTime) {
    if (TrackLine) MoveDistance(Distance + speed * deltaTime);
}

void TrackMover::MoveDistance(float distance) {
    Distance = distance;
    if (TrackLine->Distance <= 0) return;
    // A long step can complete several laps: 25 on a track of 10 reports two and leaves 5. The
    // callback runs before the lap is subtracted.
    while (Distance >= TrackLine->Distance) {
        CompleteTurn();
        Distance -= TrackLine->Distance;
    }

    // Searches back from the end. With totals of 0, 3 and 7, a distance of 5 stops at index 1, and
    // a segment length of 4 gives a factor of 0.5.
    int index = TrackLine->Count() - 1;
    while (index >= 0 && (*TrackLine)[index]->TotalDistance > Distance) --index;
    if (index < 0) return;

    PointIndex = index;
    const TrackPointData& sample = *(*TrackLine)[index];
    const TrackPointData& next = *sample.NextPointData;
    // Two samples in the same place have no length to divide by.
    const float factor = sample.Distance > 0 ? (Distance - sample.TotalDistance) / sample.Distance : 0;
    SetForward(Vector3::Lerp(sample.Direction, next.Direction, factor));
    SetPosition(Vector3::Lerp(sample.Position, next.Position, factor));
}

void TrackMover::SetToPoint(const Shared<TrackPointData>& point) {
    Distance = point->TotalDistance;
    PointIndex = TrackLine->PointDataList.IndexOf(point);
    Move(0, 0);
}

void TrackMover::CompleteTurn() {
    if (OnCompleteTurn) OnCompleteTurn();
}

void TrackMover::Describe(TypeBuilder<TrackMover>& type) {
    type.Base<EntityBase>()
        .Field("TrackLine", &TrackMover::TrackLine)
        .Field("PointIndex", &TrackMover::PointIndex)
        .Field("Distance", &TrackMover::Distance);
}

void TrackManager::Init() {
    for (const Ref<TrackLine>& track : TrackLineList) track->Init();
}

void TrackManager::Describe(TypeBuilder<TrackManager>& type) {
    type.Base<EntityBase>().Field("TrackLineList", &TrackManager::TrackLineList);
}

}  // namespace Tavo::Game
