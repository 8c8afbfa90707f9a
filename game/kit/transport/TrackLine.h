#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

/// For the track's owner: nothing here reads it.
enum class TrackPointType { Normal, Shift };
TAVO_ENUM(TrackPointType, Normal, Shift)

/// One sample of a track, which owns it.
class TrackPointData : public Object {
public:
    TrackPointType Type = TrackPointType::Normal;  ///< Taken from a control point on curved tracks only.
    Vector3 Position;
    Vector3 Direction;        ///< To the next sample; not normalised.
    Vector3 VerticalLine;     ///< The level unit vector to the right of `Direction`.
    float Distance = 0;       ///< To the next sample.
    float TotalDistance = 0;  ///< From the first sample.
    Ref<TrackPointData> PreviewPointData;
    Ref<TrackPointData> NextPointData;

    TrackPointData() = default;
    explicit TrackPointData(Vector3 position) : Position(position) {}
};

/// A control point of a track. `TrackLine::Init` links it to its neighbours.
class TrackPoint : public EntityBase {
public:
    TrackPointType Type = TrackPointType::Normal;
    Shared<TrackPointData> Data;  ///< Its sample, on a straight track.
    Ref<TrackPoint> NextPoint;
    Ref<TrackPoint> PreviewPoint;

    static void Describe(TypeBuilder<TrackPoint>& type);
};

/// A closed loop through control points, flattened into samples by `Init`.
class TrackLine : public EntityBase {
public:
    /// A curve has ten samples for each control point, and starts on the second.
    bool IsCurve = false;
    List<Ref<TrackPoint>> PointList;

    List<Shared<TrackPointData>> PointDataList;
    float Distance = 0;  ///< Once round.

    void Init();

    int Count() const { return PointDataList.Count(); }
    const Shared<TrackPointData>& operator[](int index) const { return PointDataList[index]; }

    static void Describe(TypeBuilder<TrackLine>& type);

private:
    void SampleCurveAfter(const TrackPoint& point);
    void MeasureSamples();
};

}  // namespace Tavo::Game
