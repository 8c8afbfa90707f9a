#pragma once

#include "engine/physics/3d/Collider.h"

namespace Tavo::inline Engine {

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { Change(_size, size); }

    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    Vector3 _size = Vector3::One();
};

/// It stays round: the largest of the object's scales counts.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    static void Describe(TypeBuilder<SphereCollider>& type);

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// From end to end, the caps included.
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }
    /// The axis that it lies along: 0 for x, 1 for y, 2 for z.
    int Direction() const { return _direction; }
    void SetDirection(int axis);

    static void Describe(TypeBuilder<CapsuleCollider>& type);

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

/// A mesh's triangles, or its convex hull. Only a convex one can be part of a moving body or be entered as a volume.
class MeshCollider : public Collider {
public:
    /// Without one, the mesh of the object's MeshFilter is used. Set it again after editing the mesh.
    Shared<Mesh> SharedMesh() const { return _mesh; }
    void SetSharedMesh(Shared<Mesh> mesh);
    bool Convex() const { return _isConvex; }
    void SetConvex(bool isConvex) { Change(_isConvex, isConvex); }

    static void Describe(TypeBuilder<MeshCollider>& type);

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    Shared<Mesh> _mesh;
    bool _isConvex = false;
};

}  // namespace Tavo::inline Engine
