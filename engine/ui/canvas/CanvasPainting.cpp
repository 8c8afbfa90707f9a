/*
 * Paints canvases by walking each tree in order and gathering its meshes into batches. Alpha, mask
 * depth and drawn scale go down the tree by value, so siblings do not affect each other. A batch
 * grows until a mesh needs another texture, material or stencil setting; Flush then draws it and
 * empties the buffers. Those buffers are shared by all the painters here, so each canvas is
 * flushed to its end before the next one starts.
 */
#include "engine/ui/canvas/CanvasPainting.h"

#include "engine/render/Painter.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/material/MaterialPropertyBlock.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasParts.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageShape.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Tavo::inline Engine {

namespace {

/// What a graphic takes over from its ancestors.
struct Inherited {
    float Alpha = 1;
    // How many masks enclose the node, which is also the stencil level its masked graphics are
    // drawn with.
    int MaskDepth = 0;
    /// Of the drawn scales above; none while they are all 1.
    std::optional<Matrix4x4> DrawnScaling;
};

/// A mesh as it is to be drawn.
struct Stamp {
    // The mesh and the matrix are only referred to, so a stamp must not outlive them.
    const VertexBuilder& Mesh;
    const Matrix4x4& ToWorld;
    Color Tint = Color::White();
    Engine::Texture* Texture = nullptr;
    Engine::Material* Material = nullptr;
};

// How a batch uses the stencil. Meshes share a batch only while this is equal.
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
    void Visit(const Transform& node, Inherited state) {
        // The object's own flag is enough, since the walk never gets below an inactive one.
        if (!node.GetSceneObject()->ActiveSelf()) return;
        const CanvasParts parts(node);
        if (parts.Canvas && !parts.Canvas->Enabled()) return;
        // Groups multiply: 0.5 inside 0.5 leaves 0.25.
        if (const auto* group = CanvasParts::Running(parts.Group)) state.Alpha *= group->Alpha();
        // Nothing below can raise the alpha again, so the whole branch is left out.
        if (state.Alpha <= 0) return;
        if (const auto* rect = SceneNode::Cast<RectTransform>(const_cast<Transform&>(node));
            rect && rect->DrawnScale != 1) {
            const Vector3 centre = rect->TransformPoint(Vector3(rect->Rect().Center()));
            // Scaling about a centre c by s is a scale followed by a move of c * (1 - s): with c
            // at 100 and s at 0.5, 100 goes to 50 and back to 100. The new matrix stands on the
            // right, so it applies first, in unscaled world space, and the outer scales then act
            // on its result.
            state.DrawnScaling = state.DrawnScaling.value_or(Matrix4x4::Identity()) *
                                 Matrix4x4::TRS(centre * (1 - rect->DrawnScale), {}, Vector3::One() * rect->DrawnScale);
        }

        Graphic* const graphic = CanvasParts::Running(parts.Graphic);
        const Mask* const mask = CanvasParts::Running(parts.Mask);
        // Read at every node drawn over, graphic or not: each is brought up to date here, and its watchers hear of its
        // next move.
        const Matrix4x4& local = node.LocalToWorldMatrix();
        if (!graphic && !mask) return VisitChildren(node, state);
        // Below no drawn scale the node's own matrix serves as it stands.
        Matrix4x4 scaled;
        // The result is kept in a variable of this scope because the stamps below hold a reference
        // to it.
        const Matrix4x4& toWorld = state.DrawnScaling ? (scaled = *state.DrawnScaling * local) : local;
        if (graphic && (!mask || mask->ShowGraphic)) {
            const Color tint = graphic->Tint.WithAlpha(graphic->Tint.A * state.Alpha);
            const bool isMasked = state.MaskDepth > 0 && graphic->IsMasked();
            // An invisible graphic adds nothing here, but can still serve as the mask's shape
            // below.
            if (tint.A > 0 && graphic->Color().A > 0)
                Add({graphic->Mesh(), toWorld, tint, graphic->MainTexture().Get(), graphic->Material.Get()},
                    isMasked ? Masking{StencilUse::Inside, state.MaskDepth} : Masking(), &graphic->Painted());
        }
        if (!mask) return VisitChildren(node, state);

        VertexBuilder rectangle;
        // With no running graphic to lend its shape, the mask cuts to its plain rectangle.
        if (!graphic) ImageShape{mask->GetRectTransform()->Rect(), Color32::White()}.AddWhole(rectangle);
        const Stamp shape{graphic ? graphic->Mesh() : rectangle, toWorld, Color::White(),
                          graphic ? graphic->MainTexture().Get() : nullptr};
        // The increment takes effect after the push: an outermost mask pushes at level 0, its
        // children are drawn inside level 1, and the pop is at level 1.
        Add(shape, {StencilUse::Push, state.MaskDepth++});
        VisitChildren(node, state);
        // The same shape once more takes the mask away again, so that later siblings are drawn as
        // if it had not been there.
        Add(shape, {StencilUse::Pop, state.MaskDepth});
    }

    void VisitChildren(const Transform& node, const Inherited& state) {
        for (int index = 0; index < node.ChildCount(); ++index) Visit(*node.GetChild(index), state);
    }

    /// `painted`, when given, keeps the placed vertices for the next frame.
    void Add(const Stamp& stamp, Masking masking, PaintedMesh* painted = nullptr) {
        const auto indices = stamp.Mesh.Indices.Span();
        // Returns before the checks below, so that an empty mesh does not break a batch.
        if (indices.empty()) return;
        // A mesh without a texture fits into any batch, as its vertices carry a mark that says so,
        // and a batch that has no texture yet takes the first that comes.
        const bool changesPicture = stamp.Texture && _texture && stamp.Texture != _texture;
        // Has to come before the new settings are stored, because Flush draws with the old ones.
        if (changesPicture || stamp.Material != _material || masking != _masking) Flush();
        _masking = masking;
        _material = stamp.Material;
        if (stamp.Texture) _texture = stamp.Texture;

        // A mesh counts its vertices from 0. After a batch's first 4, its index 2 becomes 6. The
        // count must be taken before the mesh's own vertices are appended.
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        const std::size_t indexCount = _indices.size();
        _indices.resize(indexCount + indices.size());
        std::ranges::transform(indices, _indices.begin() + static_cast<std::ptrdiff_t>(indexCount),
                               [first](int index) { return first + index; });

        const bool isTextured = stamp.Texture != nullptr;
        // Mask shapes come without a store and are placed anew each time.
        if (!painted) {
            _hasGlyphs |= Place(stamp, isTextured, _vertices);
            return;
        }
        // Placing is repeated only when the kept vertices do not suit this matrix, tint and
        // texturing; otherwise they are just copied into the batch.
        if (!painted->IsFor(stamp.ToWorld, stamp.Tint, isTextured)) {
            painted->Vertices.clear();
            painted->HasGlyphs = Place(stamp, isTextured, painted->Vertices);
            painted->ToWorld = stamp.ToWorld;
            painted->Tint = stamp.Tint;
            painted->IsTextured = isTextured;
            painted->IsKept = true;
        }
        _vertices.insert(_vertices.end(), painted->Vertices.begin(), painted->Vertices.end());
        _hasGlyphs |= painted->HasGlyphs;
    }

    /// Appends the mesh's vertices as the batch takes them, and tells whether any of them is a glyph's.
    static bool Place(const Stamp& stamp, bool isTextured, std::vector<BatchVertex>& placed) {
        // The point's fourth coordinate is 1, so the last column is added as it stands.
        const auto& [column0, column1, column2, column3] = stamp.ToWorld.Columns;
        // White changes nothing, so the colour can skip the multiplication and conversion.
        const bool isTinted = !(stamp.Tint == Color::White());
        const float untextured = isTextured ? 0.0f : 1.0f;
        bool hasGlyphs = false;
        // This is the layout that assets/Shader/Include/Interface.glsl reads.
        for (const auto& [position, color, uv, edge] : stamp.Mesh.Vertices.Span()) {
            const Vector3 world(column0.X * position.X + column1.X * position.Y + column2.X * position.Z + column3.X,
                                column0.Y * position.X + column1.Y * position.Y + column2.Y * position.Z + column3.Y,
                                column0.Z * position.X + column1.Z * position.Y + column2.Z * position.Z + column3.Z);
            placed.push_back({world,
                              isTinted ? Color32(stamp.Tint * color) : color,
                              {uv.X, uv.Y, untextured, edge.GlyphRange},
                              {edge.Point.X, edge.Point.Y, edge.HalfSize.X, edge.HalfSize.Y},
                              {edge.Radius, edge.Ring, edge.Grow, edge.Blur}});
            hasGlyphs |= edge.IsGlyph();
        }
        return hasGlyphs;
    }

    void Flush() {
        // There may be nothing to draw, as when the first mesh of a canvas brings in a material.
        if (_indices.empty()) return;
        // Made once: the atlas is set again in each batch, for it may have grown.
        static const auto& noGlyphs = *new MaterialPropertyBlock();
        static auto& glyphs = *new MaterialPropertyBlock();
        if (_hasGlyphs) glyphs.SetTexture("_Glyphs", GlyphAtlas::Texture());
        // Pushes and pops touch the stencil alone; a mask's graphic that is to be seen has been
        // added as a mesh of its own.
        _painter.Draw({.Vertices = _vertices,
                       .Indices = _indices,
                       .Texture = _texture,
                       .Material = _material,
                       .Properties = _hasGlyphs ? &glyphs : &noGlyphs,
                       .Stencil = _masking.Use,
                       .StencilLevel = _masking.Level,
                       .WritesColor = _masking.Use != StencilUse::Push && _masking.Use != StencilUse::Pop});
        _vertices.clear();
        _indices.clear();
        // Forgotten so that the next batch can take any texture. Material and masking may stay,
        // since Add sets both for every mesh.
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
    // Comes first because it also covers a canvas in camera mode that has no camera.
    if (canvas.IsOverlay()) return false;
    if (canvas.Mode == CanvasMode::Camera) return canvas.Camera == &camera;
    return camera.CullingMask.Contains(canvas.GetSceneObject()->Layer());
}

}  // namespace

void PaintOverlayCanvases(Painter& painter) {
    // Each canvas gets a painter of its own, so no batch spans two of them and the order from back
    // to front holds.
    for (const Ref<Canvas>& canvas : Canvas::Roots())
        if (canvas->IsOverlay()) CanvasPainter(painter).Paint(*canvas);
}

void PaintCanvasesOf(Camera& camera, Painter& painter) {
    for (const Ref<Canvas>& canvas : Canvas::Roots())
        if (IsSeenBy(*canvas, camera)) CanvasPainter(painter).Paint(*canvas);
}

}  // namespace Tavo::inline Engine
