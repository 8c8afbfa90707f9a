/*
 * Turns a fan of scored probe directions into one heading. Creation builds the groups once, and
 * they all read the navigator's live detector list by address. From then on, frames in which the
 * game is played and it runs go through `UpdateImpl`, which sums the weighted directions and
 * derives the heading and the movable flag from that sum.
 */
#include "game/kit/navigation/Navigator.h"

#include "engine/base/maths/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DebugDraw.h"
#include "game/kit/navigation/Detector.h"

namespace Tavo::Game {
namespace {

constexpr float GuideLength = 5;
/// Below this, the probes as good as cancel out and there is nowhere worth going.
constexpr float MovableSqrLength = 0.1f;

}  // namespace

void DetectorGroup::Init(Ref<EntityBase> handler, Vector3 direction, const List<Shared<Detector>>& detectors) {
    Handler = handler;
    Direction = direction;
    DetectorList = &detectors;
}

float DetectorGroup::GetValue() const {
    float value = 0;
    if (DetectorList)
        for (const Shared<Detector>& detector : *DetectorList) value += detector->GetValue(Handler, Direction);
    return value;
}

void Navigator::OnCreated() {
    EntityBase::OnCreated();
    const float step = 360.0f / static_cast<float>(DetectorCount);
    for (int i = 0; i < DetectorCount; ++i) {
        const auto group = MakeShared<DetectorGroup>();
        group->Init(this, Quaternion::AngleAxis(static_cast<float>(i) * step, Vector3::Up()) * Vector3::Forward(),
                    DetectorList);
        DetectorGroupList.Add(group);
    }
}

void Navigator::OnEnabled() {
    EntityBase::OnEnabled();
    Direction = Vector3::Zero();
    // This overrides an earlier `Enable` or `Disable`: each activation starts again from
    // `AutoRun`.
    IsRunning = AutoRun;
}

void Navigator::OnFrame() {
    // While stopped, `Direction` and `Movable` keep their last values.
    if (IsGaming() && IsRunning) UpdateImpl();
}

void Navigator::UpdateImpl() {
    TargetValue = Vector3::Zero();
    // Equal scores on opposite probes cancel. If the +z probe of eight scores 3 and the others 1,
    // the sum is (0, 0, 2).
    for (const Shared<DetectorGroup>& group : DetectorGroupList) TargetValue += group->Direction * group->GetValue();
    Direction = TargetValue.Normalized();
    // The limit is on the squared length, so a sum 0.2 long (0.04 squared) is not movable,
    // although `Direction` may still be set from it.
    Movable = TargetValue.SqrMagnitude() > MovableSqrLength;
}

void Navigator::OnDrawGuides() const {
    for (const Shared<DetectorGroup>& group : DetectorGroupList)
        DebugDraw::Line(Position(), Position() + group->Direction * GuideLength, DetectorColor);
    if (Movable) DebugDraw::Line(Position(), Position() + TargetValue * GuideLength, DirectionColor);
}

void Navigator::Describe(TypeBuilder<Navigator>& type) {
    type.Base<EntityBase>()
        .Field("DetectorCount", &Navigator::DetectorCount)
        .Field("AutoRun", &Navigator::AutoRun)
        .Field("DetectorList", &Navigator::DetectorList)
        .Field("DetectorColor", &Navigator::DetectorColor)
        .Field("DirectionColor", &Navigator::DirectionColor);
}

}  // namespace Tavo::Game
