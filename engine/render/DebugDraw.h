#pragma once

#include <span>

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Matrix4x4.h"

namespace Tavo::inline Engine {

struct DebugLine {
    Vector3 From;
    Vector3 To;
    Engine::Color Color;
};

/// World-space lines for developers, drawn over the scene. They last until the next frame begins.
namespace DebugDraw {

void Line(const Vector3& from, const Vector3& to, const Color& color = Color::White());
/// Around `normal`.
void Circle(const Vector3& center, const Vector3& normal, float radius, const Color& color);
void WireSphere(const Vector3& center, float radius, const Color& color);
void WireCube(const Vector3& center, const Vector3& size, const Color& color,
              const Matrix4x4& transform = Matrix4x4::Identity());

std::span<const DebugLine> Lines();

}  // namespace DebugDraw
}  // namespace Tavo::inline Engine
