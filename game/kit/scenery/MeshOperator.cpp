/*
 * Deforms a mesh through working copies of its vertices and normals. `Init` must run first, since
 * it takes the copies and the count that the loop runs to. The change methods then write to the
 * working lists alone, while the cached lists keep the undeformed shape to measure against, and
 * `ApplyMesh` hands the result to the mesh.
 */
#include "game/kit/scenery/MeshOperator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/renderers/MeshFilter.h"

namespace Tavo::Game {

void MeshOperator::Init() {
    const Shared<Mesh> mesh = MeshFilter->Mesh();
    OperateVertices = CacheVertices = mesh->Vertices();
    OperateNormals = CacheNormals = mesh->Normals();
    Length = mesh->VertexCount();
    ApplyMesh();
}

void MeshOperator::ChangeVertices(int index, Vector3 position, std::optional<Vector3> normal) {
    OperateVertices[index] = position;
    if (normal) OperateNormals[index] = *normal;
}

void MeshOperator::ChangeVerticesHeight(Vector3 center, float radius, float height,
                                        MeshOperatorVertexMode operateMode) {
    const Vector3 localCenter = MeshFilter->GetTransform()->InverseTransformPoint(center);
    const float sqrRadius = radius * radius;
    for (int i = 0; i < Length; ++i) {
        const Vector3 cached = CacheVertices[i], current = OperateVertices[i];
        // Measured on the cached vertex, so one that has been pushed away is still found at its
        // original place.
        const float sqrDistance = (cached - localCenter).SqrMagnitude();
        if (sqrDistance > sqrRadius) continue;

        if (operateMode == MeshOperatorVertexMode::SetValue) {
            ChangeVertices(i, {current.X, height, current.Z});
            continue;
        }
        // A radius of 2 and a distance of 1 sample the curve at 1/4, not 1/2. A zero radius admits
        // only a vertex exactly at the centre, and the test spares it a division of 0 by 0.
        const float amount = ChangeNormalHeightCurve.Evaluate(sqrRadius > 0 ? sqrDistance / sqrRadius : 0) * height;
        // Starts from the cached position, so repeated pushes of the same amount do not add up.
        if (current.Y - cached.Y < amount) ChangeVertices(i, cached + CacheNormals[i] * amount);
    }
}

void MeshOperator::ApplyMesh() {
    const Shared<Mesh> mesh = MeshFilter->Mesh();
    mesh->SetVertices(OperateVertices);
    mesh->SetNormals(OperateNormals);
}

void MeshOperator::Describe(TypeBuilder<MeshOperator>& type) {
    type.Base<EntityBase>()
        .Field("ChangeNormalHeightCurve", &MeshOperator::ChangeNormalHeightCurve)
        .Field("MeshFilter", &MeshOperator::MeshFilter, NonSerializedAttribute{}, GetComponentInChildrenAttribute{});
}

}  // namespace Tavo::Game
