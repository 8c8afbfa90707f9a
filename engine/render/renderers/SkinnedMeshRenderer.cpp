/*
 * Bends a private copy of the shared mesh on the CPU and draws that copy. Bounds and Submit both
 * go through PosedMesh, which renews the copy when the source mesh changes, refreshes the bone
 * matrices, and calls Pose only if something is stale. Whatever alters the pose must therefore set
 * `_isStale` or show up in the matrices.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    CheckShapeIndex(index);
    // The weight list may be shorter than the mesh's list of shapes; a shape without an entry
    // counts as 0.
    return _weights.HasIndex(index) ? _weights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    CheckShapeIndex(index);
    if (!_weights.HasIndex(index)) _weights.Resize(index + 1);
    _weights[index] = weight;
    _isStale = true;
}

Mesh* SkinnedMeshRenderer::PosedMesh() {
    if (!SharedMesh) return nullptr;
    // The version is compared as well as the identity, so editing the same mesh in place also
    // renews the copy.
    if (const std::pair source(SharedMesh->Identity(), SharedMesh->Version()); source != _source) {
        _source = source;
        _posed = MakeShared<Mesh>(*SharedMesh);
        _isStale = true;
    }
    // The compound assignment calls UpdateBoneMatrices even when the flag is already set. Pose
    // needs the matrices to be current and sized to the bind poses.
    _isStale |= UpdateBoneMatrices();
    if (std::exchange(_isStale, false)) Pose();
    return _posed.Get();
}

Bounds SkinnedMeshRenderer::Bounds() {
    const Mesh* mesh = PosedMesh();
    return mesh ? mesh->Bounds().Transformed(GetTransform()->LocalToWorldMatrix()) : EmptyBounds();
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    const DrawInstance instance{GetTransform()->LocalToWorldMatrix()};
    if (Mesh* mesh = PosedMesh()) SubmitMesh(list, *mesh, {&instance, 1}, instance.Transform.GetPosition());
}

void SkinnedMeshRenderer::CheckShapeIndex(int index) const {
    if (!SharedMesh->BlendShapes.HasIndex(index)) ThrowBadIndex(index, SharedMesh->BlendShapes.Count());
}

bool SkinnedMeshRenderer::UpdateBoneMatrices() {
    const List<Matrix4x4>& bindPoses = SharedMesh->BindPoses;
    _boneMatrices.resize(bindPoses.size());
    const Matrix4x4 toObject = GetTransform()->WorldToLocalMatrix();
    bool hasMoved = false;
    for (int bone = 0; bone < bindPoses.Count(); ++bone) {
        const bool isBound = Bones.HasIndex(bone) && Bones[bone];
        // Read from the right: the bind pose takes a vertex into the bone's space, the bone takes
        // it to the world, and `toObject` brings it back to the object. Moving object and bones
        // together thus leaves the product unchanged, apart from rounding.
        const Matrix4x4 matrix =
            isBound ? toObject * Bones[bone]->LocalToWorldMatrix() * bindPoses[bone] : Matrix4x4::Identity();
        hasMoved |= std::exchange(_boneMatrices[bone], matrix) != matrix;
    }
    return hasMoved;
}

void SkinnedMeshRenderer::Pose() {
    const Mesh& mesh = *SharedMesh;
    // Starting from the source vertices each time keeps earlier poses from adding up. Shapes come
    // before bones, so that the bones carry the reshaped vertices.
    _vertices = mesh.GetGeometry().Vertices;
    for (int shape = 0; shape < std::min(_weights.Count(), mesh.BlendShapes.Count()); ++shape) {
        const List<Vector3>& offsets = mesh.BlendShapes[shape].Offsets;
        for (int i = 0; i < std::min(offsets.Count(), mesh.VertexCount()); ++i)
            _vertices[i].Position += offsets[i] * (_weights[shape] / 100);
    }
    for (int i = 0; i < std::min(mesh.BoneWeights.Count(), mesh.VertexCount()); ++i) {
        // This must be a copy, because `posed` refers to the same element and changes within the
        // loop.
        const Vertex rest = _vertices[i];
        Vertex& posed = _vertices[i];
        for (const auto [bone, weight] : mesh.BoneWeights[i]) {
            if (!mesh.BindPoses.HasIndex(bone)) continue;
            // Each bone adds its weighted shift from rest. A bone that would carry the vertex 4
            // units, at weight 0.5, moves it 2; weight missing from a total of 1 leaves that share
            // at rest.
            posed.Position += (_boneMatrices[bone].MultiplyPoint3x4(rest.Position) - rest.Position) * weight;
            posed.Normal += (_boneMatrices[bone].MultiplyVector(rest.Normal) - rest.Normal) * weight;
        }
    }
    _posed->SetVertexData(_vertices);
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("SharedMesh", &SkinnedMeshRenderer::SharedMesh)
        .Field("Bones", &SkinnedMeshRenderer::Bones)
        .Field("BlendShapeWeights", &SkinnedMeshRenderer::_weights, NonPublicAttribute{});
}

}  // namespace Tavo::inline Engine
