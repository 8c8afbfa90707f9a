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

/// One face of a filled shape.
struct DebugTriangle {
    Vector3 A;
    Vector3 B;
    Vector3 C;
    Engine::Color Color;
};

/// World-space lines and filled shapes for developers, drawn over the scene, the filled ones first and blended by
/// their alpha. They last until the next frame begins.
namespace DebugDraw {

void Line(const Vector3& from, const Vector3& to, const Color& color = Color::White());
/// Around `normal`.
void Circle(const Vector3& center, const Vector3& normal, float radius, const Color& color);
void WireSphere(const Vector3& center, float radius, const Color& color);
void WireCube(const Vector3& center, const Vector3& size, const Color& color,
              const Matrix4x4& transform = Matrix4x4::Identity());

void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);
/// A box with no depth along an axis is one face there, not two on top of each other.
void SolidCube(const Vector3& center, const Vector3& size, const Color& color,
               const Matrix4x4& transform = Matrix4x4::Identity());
void SolidSphere(const Vector3& center, float radius, const Color& color);

std::span<const DebugLine> Lines();
std::span<const DebugTriangle> Triangles();

}  // namespace DebugDraw
}  // namespace Tavo::inline Engine
