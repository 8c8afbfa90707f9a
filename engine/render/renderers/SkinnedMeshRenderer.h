#pragma once

#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Transform.h"

namespace Tavo::inline Engine {

/// Draws a mesh bent by its blend shapes and bones. The bending is done in main memory, when the pose has changed.
class SkinnedMeshRenderer : public Renderer {
public:
    Shared<Mesh> SharedMesh;
    List<Ref<Transform>> Bones;  ///< In the order of the mesh's bind poses. A missing one stays at rest.

    /// 100 is the whole shape; nothing is clamped. An index that the mesh lacks throws OutOfRangeError.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The mesh as it is posed now, in the object's space; null without a mesh.
    Mesh* PosedMesh();

    Engine::Bounds Bounds() override;
    void Submit(DrawList& list) override;
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

private:
    void CheckShapeIndex(int index) const;
    /// Returns whether any bone has moved against the object.
    bool UpdateBoneMatrices();
    void Pose();

    List<float> _weights;
    std::vector<Matrix4x4> _boneMatrices;
    std::vector<Vertex> _vertices;
    Shared<Mesh> _posed;
    std::pair<ObjectId, unsigned> _source;  ///< The identity and version of the mesh that `_posed` was copied from.
    bool _isStale = true;
};

}  // namespace Tavo::inline Engine
