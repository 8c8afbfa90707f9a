/*
 * Builds a graphic's mesh on demand and keeps it until it is marked dirty or its rectangle
 * changes. Mesh has PopulateMesh fill the empty mesh and then lets the enabled effects alter it;
 * RebuildChangedMeshes does this for all enabled graphics.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/render/ActiveList.h"
#include "engine/render/material/Material.h"
#include "engine/ui/graphics/ImageShape.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/layout/LayoutController.h"

namespace Tavo::inline Engine {

const VertexBuilder& Graphic::Mesh() {
    if (!IsMeshOutdated()) return _mesh;
    // Cleared before building, so a call to SetVerticesDirty during the build leads to another one
    // next time.
    _isMeshDirty = false;
    _painted.Drop();
    _rectTransform = GetRectTransform();
    _rect = _rectTransform->Rect();
    _mesh.Clear();
    Guarded([&] { PopulateMesh(_mesh); });
    // Each effect is guarded by itself, so an error in one does not stop those after it.
    for (const Ref<MeshEffect>& effect : GetComponents<MeshEffect>())
        if (effect && effect->IsActiveAndEnabled()) effect->Guarded([&] { effect->ModifyMesh(_mesh); });
    return _mesh;
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    Layout::MarkDirty(*this);
}

void Graphic::RebuildChangedMeshes() {
    // By index, because a mesh effect may enable or disable graphics.
    const auto& graphics = ActiveList<Graphic>::Items();
    for (std::size_t index = 0; index < graphics.size(); ++index) graphics[index]->Mesh();
}

void Graphic::OnEnabled() {
    ActiveList<Graphic>::Add(this);
    Layout::MarkDirty(*this);
}

void Graphic::OnDisabled() {
    ActiveList<Graphic>::Remove(this);
    Layout::MarkDirty(*this);
}

// Relies on Mesh having stored _rect just before.
void Graphic::PopulateMesh(VertexBuilder& mesh) { ImageShape{_rect, Color32(_color)}.AddWhole(mesh); }

// The flag must be tested first: it starts out true, and _rectTransform is null until the first
// build.
bool Graphic::IsMeshOutdated() const { return _isMeshDirty || _rectTransform->Rect() != _rect; }

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<UIComponent>()
        .Field("RaycastTarget", &Graphic::RaycastTarget)
        .Field("Material", &Graphic::Material)
        .StoredProperty("Color", &Graphic::Color, &Graphic::SetColor);
}

void MaskableGraphic::Describe(TypeBuilder<MaskableGraphic>& type) {
    type.Base<Graphic>().Field("Maskable", &MaskableGraphic::Maskable);
}

}  // namespace Tavo::inline Engine
