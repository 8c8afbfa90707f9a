/*
 * Draws one mesh from state kept between frames. `Bounds` and `Submit` both go through `Refresh`,
 * which rebuilds everything after `Forget` or a mesh edit, and only the placement after a move.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

Mesh* MeshRenderer::FindMesh() {
    if (!_filter) {
        _filter = GetComponent<MeshFilter>().Get();
        if (!_filter) return nullptr;
        _filter->_isWatched = true;
    }
    return _filter->_sharedMesh.Get();
}

const MeshRenderer::Kept& MeshRenderer::Refresh() {
    // An edit in place leaves the pointer equal, so only the version tells that the bounds are
    // stale.
    if (_kept && _kept->Mesh && _kept->MeshVersion != _kept->Mesh->Version()) _kept.reset();
    if (!_kept) {
        WatchTransform(true);
        Mesh* mesh = FindMesh();
        if (mesh) mesh->Watch();
        _kept = {{}, false, {}, mesh, mesh ? mesh->Version() : 0};
        Place(*_kept);
    } else if (_isMoved) {
        Place(*_kept);
    }
    _isMoved = false;
    return *_kept;
}

void MeshRenderer::Place(Kept& kept) {
    const Matrix4x4& toWorld = OwnTransform().LocalToWorldMatrix();
    kept.Instance = {toWorld};
    kept.IsMirrored = kept.Mesh && toWorld.IsMirroring();
    kept.Bounds = kept.Mesh ? kept.Mesh->Bounds().Transformed(toWorld) : EmptyBounds();
}

void MeshRenderer::OnTransformMoved() {
    // Only noted here, so ten moves between two refreshes cost one `Place`.
    _isMoved = true;
    MarkChanged();
}

void MeshRenderer::Forget() {
    // `_filter` stays, so the next `Refresh` need not search for it again.
    _kept.reset();
    MarkChanged();
}

Bounds MeshRenderer::Bounds() { return Refresh().Bounds; }

void MeshRenderer::Submit(DrawList& list) {
    const Kept& kept = Refresh();
    if (!kept.Mesh) return;
    // The position serves as the centre for sorting, not the middle of the bounds.
    SubmitMesh(list, *kept.Mesh, {&kept.Instance, 1}, kept.Instance.Transform.GetPosition(), nullptr, kept.IsMirrored);
}

void MeshRenderer::OnDisabled() {
    Renderer::OnDisabled();
    // It keeps watching while disabled, which costs nothing; its teardown stops that.
    _kept.reset();
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("IsStatic", &MeshRenderer::IsStatic);
}

}  // namespace Tavo::inline Engine
