#include "engine/render/DebugDraw.h"

#include <vector>

#include "engine/scene/frame/Frame.h"

namespace Tavo::inline Engine::DebugDraw {
namespace {

std::vector<DebugLine> lines;

}  // namespace

void Line(const Vector3& from, const Vector3& to, const Color& color) {
    static bool isSubscribed = false;
    if (!std::exchange(isSubscribed, true)) Frame::Subscribe(FrameStage::PointerEvents, [] { lines.clear(); });
    lines.push_back({from, to, color});
}

void Circle(const Vector3& center, const Vector3& normal, float radius, const Color& color) {
    constexpr int segments = 24;
    const Quaternion step = Quaternion::AngleAxis(360.0f / segments, normal);
    Vector3 spoke = Vector3::AnyPerpendicular(normal) * radius;
    for (int segment = 0; segment < segments; ++segment, spoke = step * spoke)
        Line(center + spoke, center + step * spoke, color);
}

void WireSphere(const Vector3& center, float radius, const Color& color) {
    for (const Vector3& axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
        Circle(center, axis, radius, color);
}

void WireCube(const Vector3& center, const Vector3& size, const Color& color, const Matrix4x4& transform) {
    const auto corner = [&](int bits) {
        const Vector3 side(bits & 1 ? 0.5f : -0.5f, bits & 2 ? 0.5f : -0.5f, bits & 4 ? 0.5f : -0.5f);
        return transform.MultiplyPoint(center + Vector3::Scale(side, size));
    };
    for (int bits = 0; bits < 8; ++bits)
        for (const int axis : {1, 2, 4})
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
}

std::span<const DebugLine> Lines() { return lines; }

}  // namespace Tavo::inline Engine::DebugDraw
