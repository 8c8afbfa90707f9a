/*
 * Breaks shapes down into lines and triangles and gathers them in two shared lists, which
 * `CameraPass` reads when it draws the main camera. `Line` and `Triangle` are the ways into the
 * lists, and both call `ClearEachFrame` first, whose handler empties the lists early in the next
 * frame. A shape must therefore be drawn again in each frame that should show it.
 */
#include "engine/render/DebugDraw.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/frame/Frame.h"

namespace Tavo::inline Engine::DebugDraw {
namespace {

std::vector<DebugLine> lines;
std::vector<DebugTriangle> triangles;

/// What was drawn in a frame goes when the next one begins.
void ClearEachFrame() {
    static bool isSubscribed = false;
    // Only the first draw subscribes; otherwise each line would leave one more handler behind.
    if (!std::exchange(isSubscribed, true))
        Frame::Subscribe(FrameStage::PointerEvents, [] {
            lines.clear();
            triangles.clear();
        });
}

}  // namespace

void Line(const Vector3& from, const Vector3& to, const Color& color) {
    ClearEachFrame();
    lines.push_back({from, to, color});
}

void Circle(const Vector3& center, const Vector3& normal, float radius, const Color& color) {
    constexpr int segments = 24;
    // 24 steps of 15 degrees. A line ends where the next one starts, since the loop turns the
    // spoke by the same step.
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
    // The bits choose the positive side on x (1), y (2) and z (4): corner 5 is (0.5, -0.5, 0.5) of
    // the size, before the transform.
    const auto corner = [&](int bits) {
        const Vector3 side(bits & 1 ? 0.5f : -0.5f, bits & 2 ? 0.5f : -0.5f, bits & 4 ? 0.5f : -0.5f);
        return transform.MultiplyPoint(center + Vector3::Scale(side, size));
    };
    // An edge starts at the end that lacks its axis's bit, so the 12 edges come once each: corner
    // 5 lacks only 2 and gives the edge to 7.
    for (int bits = 0; bits < 8; ++bits)
        for (const int axis : {1, 2, 4})
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
}

void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
    ClearEachFrame();
    triangles.push_back({a, b, c, color});
}

void SolidCube(const Vector3& center, const Vector3& size, const Color& color, const Matrix4x4& transform) {
    const auto corner = [&](int bits) {
        const Vector3 side(bits & 1 ? 0.5f : -0.5f, bits & 2 ? 0.5f : -0.5f, bits & 4 ? 0.5f : -0.5f);
        return transform.MultiplyPoint(center + Vector3::Scale(side, size));
    };
    for (int axis = 0; axis < 3; ++axis) {
        // The sides of a flat box cover nothing, and its two faces would blend in twice.
        if (size[(axis + 1) % 3] == 0 || size[(axis + 2) % 3] == 0) continue;
        // A size of (2, 3, 0) skips axes 0 and 1. For axis 2 the normal is 4, the face is spanned
        // by 1 and 2, and only face 0 is drawn.
        const int normal = 1 << axis;
        const int first = 1 << (axis + 1) % 3;
        const int second = 1 << (axis + 2) % 3;
        for (const int face : {0, normal}) {
            if (face && size[axis] == 0) continue;
            Triangle(corner(face), corner(face | first), corner(face | first | second), color);
            Triangle(corner(face), corner(face | first | second), corner(face | second), color);
        }
    }
}

void SolidSphere(const Vector3& center, float radius, const Color& color) {
    constexpr int rings = 12;
    constexpr int segments = 24;
    const auto point = [&](int ring, int segment) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
        const float azimuth = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / segments;
        return center +
               Vector3(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)) *
                   radius;
    };
    // Ring 0 starts at the top pole and the last ring ends at the bottom one. Two triangles for
    // each of 288 quads, less 48 at the caps, make 528.
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const Vector3 topLeft = point(ring, segment), topRight = point(ring, segment + 1);
            const Vector3 bottomLeft = point(ring + 1, segment), bottomRight = point(ring + 1, segment + 1);
            // The caps' quads close to one point, and only one of their triangles covers anything.
            if (ring > 0) Triangle(topLeft, topRight, bottomRight, color);
            if (ring < rings - 1) Triangle(topLeft, bottomRight, bottomLeft, color);
        }
    }
}

// A view into the list itself: the next `Line` may move the storage, so it must not be kept.
std::span<const DebugLine> Lines() { return lines; }
std::span<const DebugTriangle> Triangles() { return triangles; }

}  // namespace Tavo::inline Engine::DebugDraw
