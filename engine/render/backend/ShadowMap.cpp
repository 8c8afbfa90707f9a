/*
 * Makes a depth-only render target and works out the sun's orthographic view for it. Fit cuts the
 * camera's view volume off at a distance, clips its edges to the height range of the receivers,
 * boxes the result along the sun's axes, then rounds the box's size and place.
 */
#include "engine/render/backend/ShadowMap.h"

#include <array>
#include <optional>

namespace Tavo::inline Engine {

namespace {

/// How far towards the sun, beyond what is in view, things still cast into it.
constexpr float CasterReach = 40;
constexpr float SizeStep = 1.15f;

/// In world space; bits 0, 1 and 2 of the index stand for right, top and far.
std::array<Vector3, 8> FrustumCorners(const Matrix4x4& view, const Matrix4x4& projection, float distance) {
    const Matrix4x4 unproject = projection.Inverse();
    const Matrix4x4 toWorld = view.Inverse();
    std::array<Vector3, 8> corners;
    for (int bits = 0; bits < 4; ++bits) {
        const Vector2 at(bits & 1 ? 1.0f : -1.0f, bits & 2 ? 1.0f : -1.0f);
        const Vector3 near = unproject.MultiplyPoint(Vector3(at, -1));
        const Vector3 far = unproject.MultiplyPoint(Vector3(at, 1));
        corners[bits] = toWorld.MultiplyPoint3x4(near);
        // View-space Z grows away from the camera here: with planes at 1 and 101, a distance of 50
        // lerps by 0.49.
        corners[bits | 4] =
            toWorld.MultiplyPoint3x4(Vector3::Lerp(near, far, Mathf::InverseLerp(near.Z, far.Z, distance)));
    }
    return corners;
}

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    // OpenGL ES 3 filters a depth texture linearly only in compare mode; without it the texture
    // counts as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

ShadowMap::View ShadowMap::Fit(const Matrix4x4& cameraView, const Matrix4x4& cameraProjection, float distance,
                               const Bounds& receivers, const Quaternion& sun) const {
    const Matrix4x4 toSun = Matrix4x4::Rotate(Quaternion::Inverse(sun));
    const auto corners = FrustumCorners(cameraView, cameraProjection, distance);
    const float low = receivers.Min().Y - 0.1f;
    const float high = receivers.Max().Y + 0.1f;

    std::optional<Bounds> seen;
    for (int bits = 0; bits < 8; ++bits) {
        // Each edge comes up twice, once from either end. Only the end at `a` is clipped and
        // added, so both visits are needed.
        for (const int axis : {1, 2, 4}) {
            const Vector3 &a = corners[bits], &b = corners[bits ^ axis];
            if (std::max(a.Y, b.Y) < low || std::min(a.Y, b.Y) > high) continue;
            const Vector3 end =
                toSun.MultiplyVector(Vector3::Lerp(a, b, Mathf::InverseLerp(a.Y, b.Y, Mathf::Clamp(a.Y, low, high))));
            seen ? seen->Encapsulate(end) : void(seen.emplace(end, Vector3::Zero()));
        }
    }
    const Bounds box = seen.value_or(Bounds());

    Vector2 center, half;
    for (int axis = 0; axis < 2; ++axis) {
        const float needed = std::max(box.Extents[axis] * 1.02f, 0.5f);
        // An extent of 10 needs 10.2, which rounds up to step 17: 1.15^17, about 10.76. Size and
        // texel then hold until the need leaves that step.
        half[axis] = std::pow(SizeStep, std::ceil(std::log(needed) / std::log(SizeStep)));
        const float texel = 2 * half[axis] / static_cast<float>(_size);
        // toSun only rotates, so this grid stays fixed to the world origin while sun and size
        // hold. At a texel of 0.25, a centre of 3.3 becomes 3.25.
        center[axis] = std::round(box.Center[axis] / texel) * texel;
    }
    const Matrix4x4 projection = Matrix4x4::Ortho(center.X - half.X, center.X + half.X, center.Y - half.Y,
                                                  center.Y + half.Y, box.Min().Z - CasterReach, box.Max().Z + 1);
    return {projection * toSun, 2 * std::max(half.X, half.Y) / static_cast<float>(_size)};
}

}  // namespace Tavo::inline Engine
