/*
 * Places an object in the scene and keeps the tree of transforms. The local position, rotation and
 * scale are the source; the world matrix and rotation are caches that setters mark stale down the
 * tree and that the next read rebuilds through the parents. World setters convert into the
 * parent's space and end in the local ones. Link and Unlink keep the parent pointer and the
 * sibling list in step, with Roots as the list for scene transforms without a parent.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/SceneContents.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {
namespace {

// An axis with a scale of almost zero gives 0 instead of an infinite value: (6, 5, 1) by (2, 0, 1)
// is (3, 0, 1).
Vector3 Unscaled(Vector3 vector, Vector3 scale) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-9f ? a / b : 0.0f; };
    return {divide(vector.X, scale.X), divide(vector.Y, scale.Y), divide(vector.Z, scale.Z)};
}

std::vector<Transform*>::iterator PlaceOf(const Transform* transform, std::vector<Transform*>& siblings) {
    // Pooled objects come and go at the end of long lists.
    const auto at = std::find(siblings.rbegin(), siblings.rend(), transform);
    // `base()` of a reverse iterator points one place further on: for b in a, b, c it points to c,
    // and one step back is b.
    return at == siblings.rend() ? siblings.end() : std::prev(at.base());
}

}  // namespace

// SetParent writes the field directly, so OnLocalPositionSet is called from here alone.
void Transform::SetLocalPosition(Vector3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    MarkStale();
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return;
    // Kept at unit length, so that rounding errors do not build up over many small turns.
    _localRotation = rotation.Normalized();
    MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkStale();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (_isStale) Refresh();
    return _worldRotation;
}

// The world rotation is the parent's times the local one, so the parent's inverse must stand on
// the left.
void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

// The scale that `parent` would add along each of this transform's own axes, with its present
// local rotation and without its local scale. Under an unrotated root scaled (2, 1, 1), a child
// turned 90 degrees about Z has its up axis along the parent's X, which gives (1, 2, 1).
Vector3 Transform::ScaleUnder(const Transform* parent) const {
    if (!parent) return Vector3::One();
    const Quaternion rotation = parent->Rotation() * _localRotation;
    const auto along = [&](Vector3 axis) {
        return Vector3::Dot(parent->TransformVector(_localRotation * axis), rotation * axis);
    };
    return {along(Vector3::Right()), along(Vector3::Up()), along(Vector3::Forward())};
}

Vector3 Transform::LossyScale() const { return Vector3::Scale(_localScale, ScaleUnder(_parent)); }

// Undoes the steps from the root downwards: first the parents, then the own rotation, then the own
// scale, the reverse of how they were applied.
Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    if (_parent) vector = _parent->InverseTransformVector(vector);
    return Unscaled(Quaternion::Inverse(_localRotation) * vector, _localScale);
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 angles, Space space) {
    const Quaternion turn = Quaternion::Euler(angles);
    // The side of the product decides the axes: on the right the turn is about the transform's own
    // axes, on the left about the world's.
    space == Space::Self ? SetLocalRotation(_localRotation * turn) : SetRotation(turn * Rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    space == Space::Self ? SetLocalRotation(_localRotation * turn) : SetRotation(turn * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    SetPosition(point + Quaternion::AngleAxis(angle, axis) * (Position() - point));
    Rotate(axis, angle, Space::World);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = (target - Position()).Normalized();
    // With a zero direction there is nothing to face, and the rotation stays as it is.
    if (direction != Vector3::Zero()) SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::Refresh() const {
    _localToWorld = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        _localToWorld = _parent->LocalToWorldMatrix() * _localToWorld;
        // Reads the parent's cached rotation directly, relying on the matrix call above to have
        // brought it up to date. The rotation is its own product because scale can skew the
        // matrix.
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _isStale = false;
}

void Transform::MarkStale() {
    // Refreshing a child refreshes its parents too, so everything below a stale transform is stale
    // already and the walk can stop. Watchers therefore hear of the first move only, until
    // something reads the world place again: three moves without a read make one call.
    if (std::exchange(_isStale, true)) return;
    for (Transform* child : _children) child->MarkStale();
    for (Component* watcher : _watchers) watcher->OnTransformMoved();
}

void Transform::SetParent(Ref<Transform> parentRef, bool keepWorldPlace) {
    Transform* parent = parentRef.Get();
    if (parent == _parent) return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(this))
        throw InvalidOperationError(HierarchyPath() + " cannot become a child of its own descendant.");
    if (parent && parent->_owner->IsTemplate() != _owner->IsTemplate())
        throw InvalidOperationError(HierarchyPath() + " cannot move between a template and the scene.");

    if (keepWorldPlace) {
        const Vector3 position = Position();
        // The order matters. The world scale depends on the old local rotation and is read before
        // that changes, while ScaleUnder below needs the new one. A world scale of 6 moved under
        // an unrotated parent scaled 2 becomes a local scale of 3.
        const Vector3 scale = LossyScale();
        _localRotation = (parent ? Quaternion::Inverse(parent->Rotation()) * Rotation() : Rotation()).Normalized();
        _localPosition = parent ? parent->InverseTransformPoint(position) : position;
        _localScale = Unscaled(scale, ScaleUnder(parent));
    }
    Unlink();
    Link(parent);
    OnParentChanged(keepWorldPlace);
    // Comes last, because the steps it may run should find the tree complete. It does nothing if
    // the new parent leaves the object's active state the same.
    _owner->RefreshActivation();
}

// Expects a transform that is in no sibling list, as it does not leave an old one. The root of a
// template joins none, since Roots holds the scene's own.
void Transform::Link(Transform* parent) {
    _parent = parent;
    Relayout();
    MarkStale();
    if (parent) {
        parent->_children.push_back(this);
        parent->OnChildrenChanged();
    } else if (!_owner->IsTemplate()) {
        SceneContents::Get().Roots.push_back(this);
    }
}

// Harmless on a transform that is in no list, such as a child already unlinked by its dying
// parent. The parent is cleared before it is told, so its callback sees the finished state.
void Transform::Unlink() {
    auto& siblings = _parent ? _parent->_children : SceneContents::Get().Roots;
    if (const auto at = PlaceOf(this, siblings); at != siblings.end()) siblings.erase(at);
    Relayout();
    if (Transform* parent = std::exchange(_parent, nullptr)) parent->OnChildrenChanged();
}

Ref<Transform> Transform::Root() const { return _parent ? _parent->Root() : GetTransform(); }

// True for the transform itself, false for a null ancestor.
bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    for (const Transform* at = this; at; at = at->_parent)
        if (at == ancestor.Get()) return true;
    return false;
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) ThrowBadIndex(index, ChildCount());
    return _children[index];
}

// Looks at direct children for the first name and backtracks: for "Body/Arm" with two children
// named Body, the second is tried if the first has no Arm.
Ref<Transform> Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (Transform* child : _children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    auto& siblings = _parent ? _parent->_children : SceneContents::Get().Roots;
    const auto at = PlaceOf(this, siblings);
    // The root of a template is in no list and answers 0.
    return at == siblings.end() ? 0 : static_cast<int>(at - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : SceneContents::Get().Roots;
    const auto at = PlaceOf(this, siblings);
    if (at == siblings.end()) return;
    siblings.erase(at);
    // The index counts without the transform itself. Moving a in a, b, c to 1 gives b, a, c; 9 is
    // clamped to 2 and gives b, c, a.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) _parent->OnChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Base<Component>()
        .StoredProperty("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .StoredProperty("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .StoredProperty("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("Position", &Transform::Position, &Transform::SetPosition)
        .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
}

}  // namespace Tavo::inline Engine
