#pragma once

#include <span>

#include "engine/ui/graphics/MeshEffect.h"

namespace Tavo::inline Engine {

/// Draws a copy of the graphic behind it, moved by the distance. It fades with the graphic.
class Shadow : public MeshEffect {
public:
    Color EffectColor() const { return _color; }
    void SetEffectColor(Color value) { Change(_color, value); }
    Vector2 EffectDistance() const { return _distance; }
    void SetEffectDistance(Vector2 value) { Change(_distance, value); }
    /// The width over which the copy's edge fades. For text and rounded panels only.
    float Blur() const { return _blur; }
    void SetBlur(float value) { Change(_blur, value); }

    void ModifyMesh(VertexBuilder& mesh) override;

    static void Describe(TypeBuilder<Shadow>& type);

protected:
    void AddCopiesBehind(VertexBuilder& mesh, std::span<const Vector2> offsets, float growth) const;

private:
    Color _color{0, 0, 0, 0.5f};
    Vector2 _distance{1, -1};
    float _blur = 0;
};

/// Draws a rim around the graphic. Around text and rounded panels it is smooth and even, as wide as the distance's
/// larger part; on text that is at most a fifth of the font size. A picture is copied in eight directions.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexBuilder& mesh) override;
};

}  // namespace Tavo::inline Engine
