/*
 * Turns a ring of control points into a ring of samples that carry direction, length and running
 * distance. Init links the control points, samples them and then measures the result, and each
 * stage relies on the one before. Calling it again rebuilds the samples from the points' current
 * positions.
 */
#include "game/kit/transport/TrackLine.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/maths/util/Curves.h"

namespace Tavo::Game {

namespace {

constexpr float CurveStep = 0.1f;

}  // namespace

void TrackPoint::Describe(TypeBuilder<TrackPoint>& type) { type.Base<EntityBase>().Field("Type", &TrackPoint::Type); }

void TrackLine::Init() {
    for (int i = 0; i < PointList.Count(); ++i) {
        // The remainder closes the loop: of three points, the one at index 2 is followed by index
        // 0. Curve sampling walks these links, so they must all be set first.
        const Ref<TrackPoint> next = PointList[(i + 1) % PointList.Count()];
        PointList[i]->NextPoint = next;
        next->PreviewPoint = PointList[i];
    }

    PointDataList.Clear();
    for (const Ref<TrackPoint>& point : PointList) {
        if (IsCurve)
            SampleCurveAfter(*point);
        else
            point->Data = PointDataList.Add(MakeShared<TrackPointData>(point->GetTransform()->Position()));
    }
    MeasureSamples();
}

// Takes four control points in a row, beginning with this one. A Catmull-Rom piece runs between
// the middle two, so these samples start at the next point.
void TrackLine::SampleCurveAfter(const TrackPoint& point) {
    std::array<Vector3, 4> corners;
    const TrackPoint* control = &point;
    for (Vector3& corner : corners) {
        corner = control->GetTransform()->Position();
        control = control->NextPoint.Get();
    }
    // The end of the piece is left out because the following piece starts there.
    for (float t = 0; t < 1; t += CurveStep) {
        const Vector3 position = Maths::MathUtil::CatmullRom(corners[0], corners[1], corners[2], corners[3], t);
        PointDataList.Add(MakeShared<TrackPointData>(position))->Type = point.Type;
    }
}

void TrackLine::MeasureSamples() {
    Distance = 0;
    for (int i = 0; i < Count(); ++i) {
        TrackPointData& sample = *PointDataList[i];
        TrackPointData& next = *PointDataList[(i + 1) % Count()];
        sample.NextPointData = &next;
        next.PreviewPointData = &sample;
        sample.Direction = next.Position - sample.Position;
        sample.VerticalLine = Vector3::Cross(Vector3::Up(), sample.Direction).Normalized();
        sample.Distance = sample.Direction.Magnitude();
        // Stored before this segment is added: segments of 3, 4 and 5 give totals of 0, 3 and 7,
        // and a lap of 12 that includes the closing segment.
        sample.TotalDistance = Distance;
        Distance += sample.Distance;
    }
}

void TrackLine::Describe(TypeBuilder<TrackLine>& type) {
    type.Base<EntityBase>().Field("IsCurve", &TrackLine::IsCurve).Field("PointList", &TrackLine::PointList);
}

}  // namespace Tavo::Game
