#include "framework/runtime/physics/Revolution.h"

#include <cmath>
#include <numbers>

#include "engine/render/DebugDraw.h"

namespace Tavo::Physical {

Vector3 Revolution::PointAt(float radians) const {
    const float radius = _radius.value_or(0);
    return RevolutionTarget->Position() + Vector3(XDeviation + XRotateSpeed * radius * std::cos(radians),
                                                  YDeviation + YRotateSpeed * radius * std::sin(radians),
                                                  ZDeviation + ZRotateSpeed * radius * std::sin(radians));
}

void Revolution::TakeRadius() {
    if (!_radius && RevolutionTarget && RevolutionSelf)
        _radius = Vector3::Distance(RevolutionTarget->Position(), RevolutionSelf->Position());
}

void Revolution::OnCreated() {
    _angle = 0;
    TakeRadius();
}

void Revolution::OnFrame() {
    if (!RevolutionTarget || !RevolutionSelf) return;
    TakeRadius();
    _angle += RevolutionSpeed * Time::DeltaTime();
    if (_angle > 360) _angle -= 360;
    RevolutionSelf->SetPosition(PointAt(_angle * std::numbers::pi_v<float> / 180));
}

void Revolution::DrawGizmos() {
    if (!ShowGizmos || !RevolutionTarget || !RevolutionSelf) return;
    DebugDraw::Line(RevolutionTarget->Position(), RevolutionSelf->Position(), Color::Red());
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    Vector3 last = PointAt(0);
    for (float radians = 0.1f; radians < turn; radians += 0.1f) {
        const Vector3 next = PointAt(radians);
        DebugDraw::Line(last, next, Color::Blue());
        last = next;
    }
    DebugDraw::Line(last, PointAt(turn), Color::Blue());
}

void Revolution::Describe(TypeBuilder<Revolution>& type) {
    type.Base<Script>()
        .Field("RevolutionTarget", &Revolution::RevolutionTarget)
        .Field("RevolutionSelf", &Revolution::RevolutionSelf)
        .Field("XDeviation", &Revolution::XDeviation)
        .Field("YDeviation", &Revolution::YDeviation)
        .Field("ZDeviation", &Revolution::ZDeviation)
        .Field("XRotateSpeed", &Revolution::XRotateSpeed)
        .Field("YRotateSpeed", &Revolution::YRotateSpeed)
        .Field("ZRotateSpeed", &Revolution::ZRotateSpeed)
        .Field("RevolutionSpeed", &Revolution::RevolutionSpeed)
        .Field("ShowGizmos", &Revolution::ShowGizmos);
}

}  // namespace Tavo::Physical
