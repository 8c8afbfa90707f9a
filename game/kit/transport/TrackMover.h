#pragma once

#include "game/kit/transport/TrackLine.h"

namespace Tavo::Game {

/// Stands on a track at a distance, facing along it. Only its owner moves it.
class TrackMover : public EntityBase {
public:
    Ref<Game::TrackLine> TrackLine;
    int PointIndex = 0;  ///< Of the sample at or before `Distance`.
    float Distance = 0;  ///< On this lap.
    Action OnCompleteTurn = [] {};

    /// Puts it at the track's start.
    void Init(Ref<Game::TrackLine> track);
    /// Does nothing without a track.
    void Move(float speed, float deltaTime);
    /// Reports each lap that the distance completes. It stays where it is for a negative distance, and on a track of
    /// no length.
    void MoveDistance(float distance);
    void SetToPoint(const Shared<TrackPointData>& point);

    /// Null without a track.
    Shared<TrackPointData> CurrentPoint() const { return TrackLine ? (*TrackLine)[PointIndex] : nullptr; }
    float Progress() const { return Distance / TrackLine->Distance; }
    void CompleteTurn();

    static void Describe(TypeBuilder<TrackMover>& type);
};

/// Holds several tracks, and puts movers onto them.
class TrackManager : public EntityBase {
public:
    List<Ref<TrackLine>> TrackLineList;

    int Count() const { return TrackLineList.Count(); }
    void Init();
    void SetLine(Ref<TrackMover> mover, int index) { mover->Init(TrackLineList[index]); }

    static void Describe(TypeBuilder<TrackManager>& type);
};

}  // namespace Tavo::Game
