#pragma once

#include "engine/ui/UIComponent.h"
#include "engine/ui/canvas/PaintedMesh.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Tavo::inline Engine {

class Material;
class Texture;

/// Something that a canvas draws and that the pointer can hit, at most one to an object. By itself it is a rectangle
/// of one colour.
///
/// Its mesh is made again only after it was marked dirty or its rectangle changed.
class Graphic : public UIComponent {
public:
    bool RaycastTarget = true;
    Shared<Engine::Material> Material;  ///< Null for the shader "UI/Default".
    /// Multiplies the colour while drawing, without a new mesh. Controls show their state with it.
    Engine::Color Tint = Engine::Color::White();

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { ChangeLook(_color, color); }

    /// Up to date, and as the object's enabled mesh effects left it.
    const VertexBuilder& Mesh();
    /// The mesh as the canvas last drew it, for the canvas alone.
    PaintedMesh& Painted() { return _painted; }
    virtual Shared<Texture> MainTexture() const { return nullptr; }
    /// Whether the masks above it cut it.
    virtual bool IsMasked() const { return false; }

    void SetVerticesDirty() { _isMeshDirty = true; }
    /// Both the mesh and the layout around it.
    void SetAllDirty();

    /// Of all enabled graphics.
    static void RebuildChangedMeshes();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<Graphic>& type);

protected:
    /// `mesh` is empty.
    virtual void PopulateMesh(VertexBuilder& mesh);
    virtual bool IsMeshOutdated() const;

    /// For changes to the mesh as it stands, which show until it is made again.
    VertexBuilder& MeshAsBuilt() {
        _painted.Drop();
        return _mesh;
    }

    template <class T>
    void ChangeLook(T& field, std::type_identity_t<T> value) {
        if (Assign(field, std::move(value))) SetVerticesDirty();
    }

private:
    Engine::Color _color = Engine::Color::White();
    VertexBuilder _mesh;
    PaintedMesh _painted;
    Ref<RectTransform> _rectTransform;  ///< This and the next are as of the last build.
    Rect _rect;
    bool _isMeshDirty = true;
};

/// A graphic that masks can cut: every image and text.
class MaskableGraphic : public Graphic {
public:
    bool Maskable = true;

    bool IsMasked() const override { return Maskable; }

    static void Describe(TypeBuilder<MaskableGraphic>& type);
};

}  // namespace Tavo::inline Engine
