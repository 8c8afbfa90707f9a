/*
 * Keeps Bullet's world and two trees of bounding boxes in line with the colliders and bodies, and
 * turns each step into contact events. Changes mark colliders and bodies as stale; Sync updates
 * the colliders, and Simulate then pushes the bodies, steps Bullet and pulls the results. Step
 * runs these in order and notes hits and overlaps for delivery. Queries call Sync first and share
 * one buffer, so the span that Along or Near returns holds only until the next search.
 */
#include "engine/physics/3d/backend/World.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {
namespace {

/// Solid colliders nearer than this are in touch: the solver keeps resting ones a hair apart.
constexpr float ContactGap = 0.01f;

struct Collector : btDbvt::ICollide {
    explicit Collector(std::vector<ColliderProxy*>& found) : Found(found) { Found.clear(); }
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { Found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

    std::span<ColliderProxy* const> InOrder() {
        // Sorted by identity so that the order does not depend on how the trees happen to be
        // balanced.
        std::ranges::sort(Found, {}, [](const ColliderProxy* proxy) { return proxy->Owner.Identity(); });
        return Found;
    }

    std::vector<ColliderProxy*>& Found;
};

btDbvtVolume VolumeOf(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    return btDbvtVolume::FromMM(min, max);
}

BodyProxy* BodyOf(const btCollisionObject* object) {
    // Both kinds of object use the user pointer, bodies for a BodyProxy and walls for a
    // ColliderProxy, so the type has to be checked before the cast.
    return btRigidBody::upcast(object) ? static_cast<BodyProxy*>(object->getUserPointer()) : nullptr;
}

/// The collider behind a simulated object, which for a body is one of its parts.
ColliderProxy& ColliderOf(const btCollisionObject* object, int part) {
    const BodyProxy* body = BodyOf(object);
    if (!body) return *static_cast<ColliderProxy*>(object->getUserPointer());
    // An index of -1, for no child, becomes part 0. Parts must not be empty here; a body without
    // parts has an empty shape, which makes no contacts.
    return *body->Parts[std::clamp(part, 0, static_cast<int>(body->Parts.size()) - 1)];
}

bool AreAlike(const btTransform& a, const btTransform& b) {
    // The distance is squared, so origins less than 0.001 apart count as the same.
    return a.getOrigin().distance2(b.getOrigin()) < 1e-6f &&
           Quaternion::Approximately(FromBullet(a.getRotation()), FromBullet(b.getRotation()));
}

}  // namespace

World& World::Get() {
    static auto& world = *new World;  // Never destroyed, like the scene whose colliders it points to.
    return world;
}

World::World()
    : _dispatcher(&_configuration),
      _dynamics(&_dispatcher, &_broadphase, &_solver, &_configuration),
      _contacts({{&ContactHandler::OnOverlapExit, &ContactHandler::OnOverlapEnter, &ContactHandler::OnOverlapStay},
                 {&ContactHandler::OnHitExit, &ContactHandler::OnHitEnter, &ContactHandler::OnHitStay}}) {
    // Bullet then refreshes the bounds of active objects only, which spares the sleeping walls. It
    // is also why a moved wall has to be added again.
    _dynamics.setForceUpdateAllAabbs(false);
    // Has Bullet ask needBroadphaseCollision in place of its own groups and masks.
    _dynamics.getPairCache()->setOverlapFilterCallback(this);
}

void World::Add(BodyProxy& body) {
    body.IsReshaped = true;
    MarkStale(body);
    FindBodiesAgain(body.Owner);
}

void World::Remove(BodyProxy& body) {
    FindBodiesAgain(body.Owner);
    while (!body.Parts.empty()) SetSolid(*body.Parts.back(), false);
    // Each collider that points to the body is stale by now, also one that has just been moved out from under it.
    for (ColliderProxy* collider : _staleColliders) {
        if (collider->Body != &body) continue;
        collider->Body = nullptr;
        collider->BodySearchedUnder.reset();
    }
    body.Leave(_dynamics);
    // Only now, because taking out the parts has marked the body as stale again. No set may keep a
    // pointer to it.
    _staleBodies.Remove(&body);
    _dynamicBodies.Remove(&body);
}

void World::FindBodiesAgain(const Rigidbody& above) {
    above.ForEachComponentInChildren<Collider>([](Collider& collider) {
        if (!collider._proxy) return;
        // Enabling or disabling a body leaves the ancestors as they are, so FindBody would
        // otherwise keep its old answer.
        collider._proxy->BodySearchedUnder.reset();
        collider.OnTransformMoved();
    });
}

void World::Remove(ColliderProxy& collider) {
    // Needs collider.Body to take the collider out of the body's parts, so it comes before that is
    // cleared.
    SetSolid(collider, false);
    collider.Body = nullptr;
    collider.BodySearchedUnder.reset();
    Unplace(collider);
    _staleColliders.Remove(&collider);
    _movedColliders.Remove(&collider);
    _contacts.Forget(collider.Owner);
}

void World::Sync() {
    for (ColliderProxy* collider : _staleColliders) Update(*collider);
    _staleColliders.Clear();
}

void World::Update(ColliderProxy& collider) {
    const Transform& transform = *collider.Owner.GetTransform();
    const Vector3 center = transform.TransformPoint(collider.Owner.Center());
    const Quaternion rotation = transform.Rotation();
    const ColliderShape shape = collider.Owner.ShapeAt(transform.LossyScale());
    if (collider.Differs(shape)) {
        SetSolid(collider, false);
        collider.Build(shape);
    }
    // Has to precede Place, which chooses the tree by the body.
    FindBody(collider);
    // Done before the early return, so that Step also doubts the overlaps of a collider that has
    // just lost its shape or its place.
    _movedColliders.TryAdd(&collider);

    if (!collider.BulletShape || !IsSane(center) || !std::isfinite(Quaternion::Dot(rotation, rotation))) {
        SetSolid(collider, false);
        Unplace(collider);
        return;
    }

    collider.Object.setWorldTransform(ToBullet(center, rotation));
    Place(collider, VolumeOf(collider.Object));

    const bool isSolid = !collider.Owner.IsTrigger();
    const auto bodyPose = collider.Body && isSolid ? collider.Body->ObjectPose() : std::nullopt;
    if (bodyPose) {
        // A part that moves along with its body keeps its place: with the body at x = 5 and the
        // collider at 7 it is 2, and still 2 after both move by 3. Only a real shift makes the
        // body be built again.
        const btTransform inBody = bodyPose->inverseTimes(collider.Object.getWorldTransform());
        if (!AreAlike(inBody, collider.InBody)) {
            SetSolid(collider, false);
            collider.InBody = inBody;
        }
    } else if (collider.IsSolid) {
        SetSolid(collider, false);  // A wall that has moved comes back as a new one, which wakes what it held up.
    }
    SetSolid(collider, isSolid);
}

void World::Place(ColliderProxy& collider, const btDbvtVolume& volume) {
    // Colliders with a body and those without are kept apart because two without one never report
    // an overlap, so a loose collider need not search the loose tree.
    btDbvt* tree = collider.Body ? &_bodyTree : &_looseTree;
    if (collider.Leaf && collider.Tree != tree) Unplace(collider);
    btDbvtVolume moved = volume;
    if (collider.Leaf)
        tree->update(collider.Leaf, moved);
    else
        collider.Leaf = tree->insert(volume, &collider);
    collider.Tree = tree;
}

void World::Unplace(ColliderProxy& collider) {
    if (collider.Leaf) collider.Tree->remove(std::exchange(collider.Leaf, nullptr));
}

void World::FindBody(ColliderProxy& collider) {
    std::size_t ancestry = 0;
    for (auto above = collider.Owner.GetTransform()->Parent(); above; above = above->Parent())
        ancestry = HashOf(ancestry, above);
    // The hash covers the chain of parents. While it is unchanged, the search for a body is
    // skipped.
    if (std::exchange(collider.BodySearchedUnder, ancestry) == ancestry) return;
    const auto owner = collider.Owner.AttachedRigidbody();
    BodyProxy* body = owner && owner->IsActiveAndEnabled() ? owner->_proxy.get() : nullptr;
    // While collider.Body still names the old body, so that the collider leaves the right list of
    // parts.
    if (body != collider.Body) SetSolid(collider, false);
    collider.Body = body;
}

void World::SetSolid(ColliderProxy& collider, bool isSolid) {
    if (isSolid == std::exchange(collider.IsSolid, isSolid)) return;
    if (BodyProxy* body = collider.Body) {
        // The compound's children must match Parts, so the Bullet body is dropped before the list
        // changes. Being stale, it is built again in the next Simulate.
        body->Leave(_dynamics);
        if (isSolid)
            body->Parts.push_back(&collider);
        else
            std::erase(body->Parts, &collider);
        MarkStale(*body);
    } else if (isSolid) {
        _dynamics.addCollisionObject(&collider.Object);
        // Asleep, the wall keeps the bounds that it was added with.
        collider.Object.forceActivationState(ISLAND_SLEEPING);
    } else {
        _dynamics.removeCollisionObject(&collider.Object);
    }
    if (isSolid) return;
    // Anything may have rested on what was removed, and a sleeping body would hang in the air.
    // Bullet is null for a body that is waiting to be built again.
    for (const BodyProxy* body : _dynamicBodies)
        if (body->Bullet) body->Bullet->activate();
}

void World::Step() {
    // Carrying out a request marks more as stale, which is why the set is walked by a copy.
    for (BodyProxy* body : std::vector<BodyProxy*>(_staleBodies.begin(), _staleBodies.end())) {
        Rigidbody& owner = body->Owner;
        if (const auto position = std::exchange(owner._requestedPosition, std::nullopt)) owner.SetPosition(*position);
        if (const auto rotation = std::exchange(owner._requestedRotation, std::nullopt)) owner.SetRotation(*rotation);
    }
    // Gives the bodies their parts before they are pushed. The second call moves the colliders to
    // where the step has put their bodies, so that overlaps are tested there.
    Sync();
    Simulate();
    Sync();

    // Hits are all doubted, since NoteHits goes through every manifold again. An overlap is
    // doubted only if one of the two has moved, as NoteOverlaps tests no others.
    _contacts.Doubt([this](const Collider& a, const Collider& b, bool isOverlap) {
        return !isOverlap || _movedColliders.Contains(a._proxy.get()) || _movedColliders.Contains(b._proxy.get());
    });
    NoteHits();
    NoteOverlaps();
    _contacts.Deliver();
}

void World::Simulate() {
    for (BodyProxy* body : _staleBodies) {
        body->Push(_dynamics);
        // A body left out here is neither prepared nor pulled. Those that stay have a Bullet body
        // by now, which Prepare and Pull rely on.
        if (body->Bullet && !body->Owner.IsKinematic())
            _dynamicBodies.TryAdd(body);
        else
            _dynamicBodies.Remove(body);
    }
    _staleBodies.Clear();
    for (BodyProxy* body : _dynamicBodies) body->Prepare();
    // With 0 substeps Bullet takes the whole time as a single step.
    _dynamics.stepSimulation(Time::FixedDeltaTime, 0);
    for (BodyProxy* body : _dynamicBodies) body->Pull();

    // The simulated bodies have just marked themselves. Kinematic ones that they carry along have really moved.
    for (BodyProxy* body : _staleBodies)
        if (body->Owner.IsKinematic()) body->Push(_dynamics);
    // Otherwise the next step would push the simulated bodies back in and wake them, and none
    // could ever come to rest.
    _staleBodies.Clear();
}

void World::NoteHits() {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            if (point.getDistance() > ContactGap) continue;
            // The point lies on the second collider, and the normal points from it towards the
            // first.
            _contacts.NoteHit(ColliderOf(manifold.getBody0(), point.m_index0).Owner,
                              ColliderOf(manifold.getBody1(), point.m_index1).Owner,
                              FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
        }
    }
}

void World::NoteOverlaps() {
    const PhysicsSettings& settings = PhysicsSettings::Current();
    Sync();
    for (ColliderProxy* moved : _movedColliders) {
        if (!moved->Leaf) continue;
        const bool isTrigger = moved->Owner.IsTrigger();
        const int layer = moved->Layer();
        Collector collector(_found);
        const btDbvtVolume volume = VolumeOf(moved->Object);
        for (btDbvt* tree : {&_bodyTree, moved->Body ? &_looseTree : nullptr})
            if (tree) tree->collideTVNoStackAlloc(tree->m_root, volume, _treeStack, collector);
        // Products lying close together meet many boxes of which few can overlap, so the cheap tests come before the
        // ordering.
        std::erase_if(_found, [&](const ColliderProxy* other) {
            // Equal bodies rule out the collider itself, parts of the same body and, as null
            // equals null, two colliders without a body.
            return !(isTrigger || other->Owner.IsTrigger()) || moved->Body == other->Body ||
                   !settings.LayersInteract(layer, other->Layer());
        });
        for (ColliderProxy* other : collector.InOrder())
            if (Touch(moved->Object, other->Object)) _contacts.NoteOverlap(moved->Owner, other->Owner);
    }
    _movedColliders.Clear();
}

std::span<ColliderProxy* const> World::Along(Vector3 from, Vector3 to) {
    Sync();
    const btVector3 direction = ToBullet((to - from).Normalized());
    btVector3 inverse(0, 0, 0);
    unsigned isNegative[3];
    for (int axis = 0; axis < 3; ++axis) {
        // Stands in for a division by 0 on an axis along which the ray does not move.
        inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        isNegative[axis] = inverse[axis] < 0;
    }
    // The slack keeps a ray that runs along a face from slipping between two neighbours.
    const btVector3 slack(ContactGap, ContactGap, ContactGap);
    Collector collector(_found);
    for (btDbvt* tree : {&_looseTree, &_bodyTree})
        tree->rayTestInternal(tree->m_root, ToBullet(from), ToBullet(to), inverse, isNegative,
                              Vector3::Distance(from, to), -slack, slack, _treeStack, collector);
    // Only boxes were tested, so some of these may be missed by the ray itself, and they are not
    // ordered by distance.
    return collector.InOrder();
}

std::span<ColliderProxy* const> World::Near(const btCollisionObject& object) {
    Sync();
    Collector collector(_found);
    const btDbvtVolume volume = VolumeOf(object);
    for (btDbvt* tree : {&_looseTree, &_bodyTree})
        tree->collideTVNoStackAlloc(tree->m_root, volume, _treeStack, collector);
    return collector.InOrder();
}

bool World::Touch(btCollisionObject& a, btCollisionObject& b) {
    struct AnyDepth : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet's distance is negative where shapes overlap, so 0 or less means touching.
            IsTouching |= point.getDistance() <= 0;
            return 0;
        }
        bool IsTouching = false;
    } result;
    _dynamics.contactPairTest(&a, &b, result);
    return result.IsTouching;
}

bool World::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
    // Neither could be pushed by the other.
    if (first->isStaticOrKinematicObject() && second->isStaticOrKinematicObject()) return false;
    const auto layerOf = [](const btCollisionObject* object) {
        const BodyProxy* body = BodyOf(object);
        // A body counts with the layer of its own object, whatever the layers of its parts;
        // NoteOverlaps goes by each collider's own.
        return body ? body->Owner.GetSceneObject()->Layer() : ColliderOf(object, 0).Layer();
    };
    return PhysicsSettings::Current().LayersInteract(layerOf(first), layerOf(second));
}

}  // namespace Tavo::inline Engine
