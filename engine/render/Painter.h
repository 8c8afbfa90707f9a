#pragma once

#include <optional>
#include <span>

#include "engine/base/maths/Color32.h"
#include "engine/base/maths/Matrix4x4.h"
#include "engine/base/maths/Rect.h"

namespace Tavo::inline Engine {

class Material;
class MaterialPropertyBlock;
class Texture;

/// What the three sets of coordinates mean is up to the shader. "UI/Default" samples its texture at `Uv0`'s x and y.
struct BatchVertex {
    Vector3 Position;
    Color32 Color = Color32::White();
    Vector4 Uv0 = {};
    Vector4 Uv1 = {};
    Vector4 Uv2 = {};
};

/// Nested masks. The stencil starts at 0, and a batch is drawn only where it equals the batch's `StencilLevel`.
enum class StencilUse {
    None,  ///< Drawn everywhere.
    Inside,
    Push,  ///< Also raises the stencil by one, wherever the batch is not transparent.
    Pop,   ///< Also lowers it by one: the pushed batch again, at the raised level.
};

/// Triangles to draw at once. It only borrows what it points to.
struct TriangleBatch {
    std::span<const BatchVertex> Vertices;
    std::span<const std::uint32_t> Indices;
    Matrix4x4 Transform = Matrix4x4::Identity();  ///< From the vertices to pixels, or to the world.
    Engine::Texture* Texture = nullptr;           ///< Takes the place of the material's "_MainTex".
    Engine::Material* Material = nullptr;         ///< Null for the shader "UI/Default".
    const MaterialPropertyBlock* Properties = nullptr;
    std::optional<Rect> Clip = {};  ///< In the target's pixels, from its bottom left.
    StencilUse Stencil = StencilUse::None;
    int StencilLevel = 0;
    bool WritesColor = true;
};

/// Draws batches over a finished picture, one draw call each, in the order given. See `Graphics::AfterCamera` and
/// `Graphics::Overlay`.
class Painter {
public:
    virtual void Draw(const TriangleBatch& batch) = 0;

protected:
    ~Painter() = default;
};

}  // namespace Tavo::inline Engine
