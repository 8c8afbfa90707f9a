#include "engine/ui/canvas/CanvasPainting.h"

#include "engine/render/Painter.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/material/MaterialPropertyBlock.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageShape.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Tavo::inline Engine {

namespace {

/// What a graphic takes over from its ancestors.
struct Inherited {
    float Alpha = 1;
    int MaskDepth = 0;
    Matrix4x4 DrawnScaling = Matrix4x4::Identity();
};

/// A mesh as it is to be drawn.
struct Stamp {
    const VertexBuilder& Mesh;
    Matrix4x4 ToWorld;
    Color Tint = Color::White();
    Engine::Texture* Texture = nullptr;
    Engine::Material* Material = nullptr;
};

struct Masking {
    StencilUse Use = StencilUse::None;
    int Level = 0;

    bool operator==(const Masking&) const = default;
};

class CanvasPainter {
public:
    explicit CanvasPainter(Painter& painter) : _painter(painter) {}

    void Paint(const Canvas& canvas) {
        Visit(*canvas.GetTransform(), {});
        Flush();
    }

private:
    template <class T>
    static T* Running(const Transform& node) {
        T* component = node.GetComponent<T>().Get();
        return component && component->IsActiveAndEnabled() ? component : nullptr;
    }

    void Visit(const Transform& node, Inherited state) {
        if (!node.GetSceneObject()->ActiveSelf()) return;
        if (const auto canvas = node.GetComponent<Canvas>(); canvas && !canvas->Enabled()) return;
        if (const auto* group = Running<CanvasGroup>(node)) state.Alpha *= group->Alpha();
        if (state.Alpha <= 0) return;
        if (const auto* rect = dynamic_cast<const RectTransform*>(&node); rect && rect->DrawnScale != 1) {
            const Vector3 centre = rect->TransformPoint(Vector3(rect->Rect().Center()));
            state.DrawnScaling = state.DrawnScaling *
                                 Matrix4x4::TRS(centre * (1 - rect->DrawnScale), {}, Vector3::One() * rect->DrawnScale);
        }

        Graphic* const graphic = Running<Graphic>(node);
        const Mask* const mask = Running<Mask>(node);
        const Matrix4x4 toWorld = state.DrawnScaling * node.LocalToWorldMatrix();
        if (graphic && (!mask || mask->ShowGraphic)) {
            const Color tint = graphic->Tint.WithAlpha(graphic->Tint.A * state.Alpha);
            const bool isMasked = state.MaskDepth > 0 && graphic->IsMasked();
            if (tint.A > 0 && graphic->Color().A > 0)
                Add({graphic->Mesh(), toWorld, tint, graphic->MainTexture().Get(), graphic->Material.Get()},
                    isMasked ? Masking{StencilUse::Inside, state.MaskDepth} : Masking());
        }
        if (!mask) return VisitChildren(node, state);

        VertexBuilder rectangle;
        ImageShape{mask->GetRectTransform()->Rect(), Color32::White()}.AddWhole(rectangle);
        const Stamp shape{graphic ? graphic->Mesh() : rectangle, toWorld, Color::White(),
                          graphic ? graphic->MainTexture().Get() : nullptr};
        Add(shape, {StencilUse::Push, state.MaskDepth++});
        VisitChildren(node, state);
        Add(shape, {StencilUse::Pop, state.MaskDepth});
    }

    void VisitChildren(const Transform& node, const Inherited& state) {
        for (int index = 0; index < node.ChildCount(); ++index) Visit(*node.GetChild(index), state);
    }

    void Add(const Stamp& stamp, Masking masking) {
        if (stamp.Mesh.Indices.IsEmpty()) return;
        const bool changesPicture = stamp.Texture && _texture && stamp.Texture != _texture;
        if (changesPicture || stamp.Material != _material || masking != _masking) Flush();
        _masking = masking;
        _material = stamp.Material;
        if (stamp.Texture) _texture = stamp.Texture;

        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (const int index : stamp.Mesh.Indices.Span()) _indices.push_back(first + index);
        // This is the layout that assets/Shader/Include/Interface.glsl reads.
        for (const auto& [position, color, uv, edge] : stamp.Mesh.Vertices.Span()) {
            _vertices.push_back({stamp.ToWorld.MultiplyPoint3x4(position),
                                 stamp.Tint == Color::White() ? color : Color32(stamp.Tint * color),
                                 {uv.X, uv.Y, stamp.Texture ? 0.0f : 1.0f, edge.GlyphRange},
                                 {edge.Point.X, edge.Point.Y, edge.HalfSize.X, edge.HalfSize.Y},
                                 {edge.Radius, edge.Ring, edge.Grow, edge.Blur}});
            _hasGlyphs |= edge.IsGlyph();
        }
    }

    void Flush() {
        if (_indices.empty()) return;
        MaterialPropertyBlock properties;
        if (_hasGlyphs) properties.SetTexture("_Glyphs", GlyphAtlas::Texture());
        _painter.Draw({.Vertices = _vertices,
                       .Indices = _indices,
                       .Texture = _texture,
                       .Material = _material,
                       .Properties = &properties,
                       .Stencil = _masking.Use,
                       .StencilLevel = _masking.Level,
                       .WritesColor = _masking.Use != StencilUse::Push && _masking.Use != StencilUse::Pop});
        _vertices.clear();
        _indices.clear();
        _texture = nullptr;
        _hasGlyphs = false;
    }

    // Kept from frame to frame for their memory.
    static inline std::vector<BatchVertex> _vertices;
    static inline std::vector<std::uint32_t> _indices;

    Painter& _painter;
    Texture* _texture = nullptr;
    Material* _material = nullptr;
    Masking _masking;
    bool _hasGlyphs = false;
};

bool IsSeenBy(const Canvas& canvas, const Camera& camera) {
    if (canvas.IsOverlay()) return false;
    if (canvas.Mode == CanvasMode::Camera) return canvas.Camera == &camera;
    return camera.CullingMask.Contains(canvas.GetSceneObject()->Layer());
}

}  // namespace

void PaintOverlayCanvases(Painter& painter) {
    for (const Ref<Canvas>& canvas : Canvas::Roots())
        if (canvas->IsOverlay()) CanvasPainter(painter).Paint(*canvas);
}

void PaintCanvasesOf(Camera& camera, Painter& painter) {
    for (const Ref<Canvas>& canvas : Canvas::Roots())
        if (IsSeenBy(*canvas, camera)) CanvasPainter(painter).Paint(*canvas);
}

}  // namespace Tavo::inline Engine
