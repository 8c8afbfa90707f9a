#pragma once

#include "engine/base/maths/AnimationCurve.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::inline Engine {
class MeshFilter;
}

namespace Tavo::Game {

enum class MeshOperatorVertexMode { Offset, SetValue };

/// Dents and raises a working copy of a mesh's vertices. Nothing shows before `ApplyMesh`.
class MeshOperator : public EntityBase {
public:
    /// How much of a push a vertex gets, by its squared distance over the squared radius.
    AnimationCurve ChangeNormalHeightCurve{Keyframe{0, 1}, Keyframe{1, 0}};
    /// The first on the object or below it, unless the owner sets another before `Init`.
    Ref<Engine::MeshFilter> MeshFilter;

    // The mesh as of `Init`.
    List<Vector3> CacheVertices;
    List<Vector3> CacheNormals;
    int Length = 0;

    List<Vector3> OperateVertices;
    List<Vector3> OperateNormals;

    virtual void Init();
    virtual void OffsetVertices(int index, Vector3 offset) { OperateVertices[index] += offset; }
    virtual void ChangeVertices(int index, Vector3 position, std::optional<Vector3> normal = {});
    /// Around a point of the world, with a radius in the mesh's own space. `SetValue` flattens to that local height;
    /// `Offset` pushes along the normals, and never undoes a stronger push.
    virtual void ChangeVerticesHeight(Vector3 center, float radius, float height, MeshOperatorVertexMode operateMode);
    virtual void ApplyMesh();

    static void Describe(TypeBuilder<MeshOperator>& type);
};

}  // namespace Tavo::Game
