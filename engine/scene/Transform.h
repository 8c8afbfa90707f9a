#pragma once

#include <string_view>
#include <vector>

#include "engine/base/maths/Matrix4x4.h"
#include "engine/scene/Component.h"

namespace Tavo::inline Engine {

enum class Space { World, Self };
TAVO_ENUM(Space, World, Self)

/// An object's place: its position, rotation and scale, and its parent and children. Every object has one.
///
/// World values are worked out when they are read, and kept until the object or an ancestor moves.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorldMatrix().GetPosition(); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    /// The world scale along the object's own axes; exact unless a rotated child lies under an uneven scale.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    void SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction)); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction)); }

    const Matrix4x4& LocalToWorldMatrix() const {
        if (_isStale) Refresh();
        return _localToWorld;
    }
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // Points take position, rotation and scale; vectors rotation and scale; directions rotation alone. An axis of
    // scale zero maps to zero on the way in.
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(Rotation()) * direction; }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 angles, Space space = Space::Self);
    void Rotate(Vector3 axis, float angle, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    /// Does nothing when the target is where the object stands.
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());

    Ref<Transform> Parent() const { return _parent; }
    /// Becomes the parent's last child, or a root for null; steps run inside the call if that changes whether the
    /// object is active. Throws for a parent below this object, and between a template and the scene.
    void SetParent(Ref<Transform> parent, bool keepWorldPlace = true);
    Ref<Transform> Root() const;
    /// True also for the object itself.
    bool IsChildOf(Ref<Transform> ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Transform> GetChild(int index) const;
    /// A snapshot, so that children may come and go while it is walked.
    List<Ref<Transform>> Children() const { return {_children.begin(), _children.end()}; }
    /// A child by name, or a descendant by names joined with "/"; active or not. Null when there is none.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// An index beyond either end is that end.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    static void Describe(TypeBuilder<Transform>& type);

protected:
    // For transforms that derive their position from something else.
    virtual void OnLocalPositionSet() {}
    virtual void OnParentChanged([[maybe_unused]] bool keptWorldPlace) {}
    /// A child came, went or changed its place among its siblings.
    virtual void OnChildrenChanged() {}

private:
    friend class Component;
    friend class SceneNode;
    friend class SceneObject;

    void Refresh() const;
    void MarkStale();
    void Link(Transform* parent);
    void Unlink();
    Vector3 ScaleUnder(const Transform* parent) const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    mutable bool _isStale = true;  ///< If set, it is set on all descendants too.
    mutable Matrix4x4 _localToWorld;
    mutable Quaternion _worldRotation;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    /// The components told of a move, in the order the object holds them, so that a move visits no others.
    std::vector<Component*> _watchers;
};

}  // namespace Tavo::inline Engine
