/*
 * Runs the 2D simulation in Box2D, with the components as the source of truth. Each sync first
 * pushes body poses and then rebuilds the fixtures of colliders whose outline, body or trigger
 * flag changed. A step applies move requests, syncs, copies the remaining body settings,
 * simulates, and writes poses and velocities back. Contacts are gathered last: solid ones from
 * Box2D's contact list, trigger overlaps by testing pairs directly.
 */
#include "engine/physics/2d/backend/World2D.h"

#include "engine/base/maths/Polygon.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Outline differences below this count as rounding from the conversion between world and body
// space, and cause no rebuild.
constexpr float Tolerance = 1e-3f;
// Coordinates and radii from here on are refused just as NaN is.
constexpr float Reach = 1e5f;

// The pointer is the one that BuildFixtures stores in each fixture.
Collider2D& ColliderOf(b2Fixture* fixture) { return *std::bit_cast<Collider2D*>(fixture->GetUserData().pointer); }

bool LayersInteract(const Collider2D& a, const Collider2D& b) {
    return PhysicsSettings::Current().LayersInteract(a.GetSceneObject()->Layer(), b.GetSceneObject()->Layer());
}

// Comparisons with NaN are false, so NaN fails here along with infinity and far places.
bool IsSane(Vector2 v) { return std::abs(v.X) < Reach && std::abs(v.Y) < Reach; }

/// Empty when a point is not a number.
Outline2D OutlineIn(const b2Body& body, const Collider2D& collider) {
    const Transform& transform = *collider.GetTransform();
    Outline2D outline = collider.LocalOutline();
    // A circle stays round under uneven scale: the larger of x and y counts, without its sign.
    outline.Radius *= std::max(std::abs(transform.LossyScale().X), std::abs(transform.LossyScale().Y));
    for (Vector2& point : outline.Points) {
        // The offset is added before the transform, so it turns and scales with the object. The
        // result is relative to the body, so a collider that moves along with its body keeps the
        // same outline.
        point = FromBox2D(body.GetLocalPoint(ToBox2D(transform.TransformPoint(Vector3(point + collider.Offset)).XY())));
        // One bad point drops the whole outline, which leaves the collider without fixtures.
        if (!IsSane(point) || !(outline.Radius < Reach)) return {};
    }
    return outline;
}

// Points are compared in order, so outlines with a different number of points or another starting
// corner are not alike.
bool AreAlike(const Outline2D& a, const Outline2D& b) {
    const auto isNear = [](Vector2 p, Vector2 q) { return Vector2::Distance(p, q) < Tolerance; };
    return std::abs(a.Radius - b.Radius) < Tolerance && std::ranges::equal(a.Points, b.Points, isNear);
}

/// Box2D stops the program for a polygon that is too thin to solve.
bool IsSliver(const std::array<b2Vec2, 3>& corners) {
    const float longest = std::max(
        {b2Distance(corners[0], corners[1]), b2Distance(corners[1], corners[2]), b2Distance(corners[2], corners[0])});
    // The cross product is twice the area, which is the longest side times the height above it.
    // The test therefore catches triangles whose height is at most b2_linearSlop, and also those
    // with coinciding corners, where both sides can be 0.
    return std::abs(b2Cross(corners[1] - corners[0], corners[2] - corners[0])) <= longest * b2_linearSlop;
}

// Also resets the body and outline, so that the next Update sees a difference and builds anew. A
// proxy without fixtures may have a null body, which the loop then never touches.
void ClearFixtures(World2D::ColliderProxy& proxy) {
    for (b2Fixture* fixture : proxy.Fixtures) proxy.Body->DestroyFixture(fixture);
    proxy = {};
}

void BuildFixtures(Collider2D& collider, World2D::ColliderProxy& proxy) {
    const auto add = [&](const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.isSensor = proxy.IsTrigger;
        // Equal density everywhere makes mass follow area; SetMass later scales the total.
        definition.density = 1;
        definition.friction = 0.4f;
        definition.userData.pointer = std::bit_cast<std::uintptr_t>(&collider);
        // Box2D clones the shape, so the caller's local one may go out of scope.
        proxy.Fixtures.push_back(proxy.Body->CreateFixture(&definition));
    };

    const List<Vector2>& points = proxy.Outline.Points;
    // A rejected outline has radius 0 and no points, so it does not reach points[0].
    if (proxy.Outline.Radius > 0) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(points[0]);
        circle.m_radius = proxy.Outline.Radius;
        return add(circle);
    }
    // Box2D polygons must be convex, so a concave outline is built from triangles.
    for (const auto& [a, b, c] : Polygon::Triangulate(points.Span())) {
        const std::array corners{ToBox2D(points[a]), ToBox2D(points[b]), ToBox2D(points[c])};
        if (IsSliver(corners)) continue;
        b2PolygonShape triangle;
        triangle.Set(corners.data(), 3);
        add(triangle);
    }
}

/// Box2D derives the mass from the fixtures' area; this keeps its distribution and sets the total.
void SetMass(b2Body& body, float mass) {
    b2MassData data;
    body.GetMassData(&data);
    // Written so that zero, negative and NaN masses all end up at the minimum.
    mass = mass > 1e-4f ? mass : 1e-4f;
    if (body.GetType() != b2_dynamicBody || data.mass == mass) return;
    // Inertia grows in proportion to mass: going from mass 4 and inertia 8 to mass 2 gives inertia
    // 4. A body without fixtures may have no mass, and then there is nothing to scale.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body.SetMassData(&data);
}

bool Touch(const World2D::ColliderProxy& a, const World2D::ColliderProxy& b) {
    for (const b2Fixture* first : a.Fixtures)
        for (const b2Fixture* second : b.Fixtures)
            if (b2TestOverlap(first->GetShape(), 0, second->GetShape(), 0, a.Body->GetTransform(),
                              b.Body->GetTransform()))
                return true;
    return false;
}

}  // namespace

World2D& World2D::Get() {
    static auto& world = *new World2D;  // Never destroyed, like the scene whose colliders it points to.
    return world;
}

World2D::World2D()
    : _world({0, 0}),
      _contacts({{&ContactHandler2D::OnOverlapExit2D, &ContactHandler2D::OnOverlapEnter2D,
                  &ContactHandler2D::OnOverlapStay2D},
                 {&ContactHandler2D::OnHitExit2D, &ContactHandler2D::OnHitEnter2D, &ContactHandler2D::OnHitStay2D}}) {
    const b2BodyDef still;
    // A default definition gives a static body at the origin, so outlines in its frame are in
    // world coordinates.
    _ground = _world.CreateBody(&still);
    // Box2D now asks ShouldCollide before it makes a contact.
    _world.SetContactFilter(this);
    // Box2D does not update contacts between sleeping bodies, and NoteHits reads the contact list
    // after every step.
    _world.SetAllowSleeping(false);
}

void World2D::Add(Rigidbody2D& body) {
    // Starts static at the origin; Push sets its type and pose at the next sync.
    const b2BodyDef definition;
    _bodies.Add(&body, _world.CreateBody(&definition));
}

void World2D::Remove(Rigidbody2D& body) {
    // DestroyBody frees the body's fixtures, so proxies must let go of them first. The colliders
    // stay listed, and the next sync gives them another body or the ground.
    for (auto& [collider, proxy] : _colliders)
        if (proxy.Body == _bodies[&body]) ClearFixtures(proxy);
    _world.DestroyBody(_bodies[&body]);
    _bodies.Remove(&body);
}

void World2D::Remove(Collider2D& collider) {
    // The fixtures hold the collider's address and must go before it does.
    ClearFixtures(_colliders[&collider]);
    _colliders.Remove(&collider);
    _contacts.Forget(collider);
}

const Dictionary<Collider2D*, World2D::ColliderProxy>& World2D::SyncedColliders() {
    // Bodies go first because outlines are converted into their frames. With an old pose, a
    // collider that merely moved along would look changed and be rebuilt.
    for (const auto& [owner, body] : _bodies) Push(*owner, *body);
    for (auto& [collider, proxy] : _colliders) Update(*collider, proxy);
    return _colliders;
}

void World2D::Push(Rigidbody2D& owner, b2Body& body) {
    const float angle = owner.Rotation() * Mathf::Deg2Rad;
    // A body at an unusable place or angle sits out of the simulation until its transform is
    // usable again.
    body.SetEnabled(IsSane(owner.Position()) && std::isfinite(angle));
    if (!body.IsEnabled()) return;
    body.SetType(owner.IsKinematic ? b2_kinematicBody : b2_dynamicBody);
    body.SetFixedRotation(owner.FreezeRotation);
    body.SetTransform(ToBox2D(owner.Position()), angle);
}

void World2D::Update(Collider2D& collider, ColliderProxy& proxy) {
    // Without a Rigidbody2D above, or with one that is not in the world, the collider goes to the
    // ground.
    b2Body* const* carrier = _bodies.Find(collider.AttachedRigidbody().Get());
    b2Body* body = carrier ? *carrier : _ground;
    Outline2D outline = OutlineIn(*body, collider);
    // Nothing is rebuilt while a body moves with its colliders. A moved collider on the ground
    // does get new fixtures, since its outline is in world space.
    if (body == proxy.Body && collider.IsTrigger == proxy.IsTrigger && AreAlike(outline, proxy.Outline)) return;
    ClearFixtures(proxy);
    proxy = {body, std::move(outline), collider.IsTrigger};
    BuildFixtures(collider, proxy);
}

void World2D::Step() {
    if (_bodies.IsEmpty() && _colliders.IsEmpty()) return;
    for (const auto& [owner, body] : _bodies) {
        // The exchange empties the request, so it applies once. This must precede the sync, which
        // pushes the resulting transform to Box2D.
        if (const auto position = std::exchange(owner->_requestedPosition, std::nullopt)) owner->SetPosition(*position);
        if (const auto angle = std::exchange(owner->_requestedRotation, std::nullopt)) owner->SetRotation(*angle);
    }
    SyncedColliders();
    for (const auto& [owner, body] : _bodies) {
        // Follows the sync, because new fixtures and type changes make Box2D compute the mass
        // again.
        SetMass(*body, owner->Mass);
        body->SetGravityScale(owner->GravityScale);
        body->SetLinearDamping(owner->Drag);
        body->SetAngularDamping(owner->AngularDrag);
        // Unusable velocities enter the simulation as zero, so that they cannot spread to the
        // bodies' poses.
        body->SetLinearVelocity(ToBox2D(IsSane(owner->_velocity) ? owner->_velocity : Vector2::Zero()));
        body->SetAngularVelocity(std::isfinite(owner->_angularVelocity) ? owner->_angularVelocity * Mathf::Deg2Rad : 0);
    }

    _world.SetGravity(ToBox2D(PhysicsSettings::Current().Gravity.XY()));
    _world.Step(Time::FixedDeltaTime, VelocityIterations, PositionIterations);

    for (const auto& [owner, body] : _bodies) {
        // A body that was left out keeps its component's velocity and transform.
        if (!body->IsEnabled()) continue;
        owner->_velocity = FromBox2D(body->GetLinearVelocity());
        owner->_angularVelocity = body->GetAngularVelocity() * Mathf::Rad2Deg;
        owner->SetPosition(FromBox2D(body->GetPosition()));
        // SetRotation clears any tilt about x and y, so a body that is not turning is left alone.
        // Box2D's angle is not wrapped, which preserves whole turns.
        if (owner->_angularVelocity != 0) owner->SetRotation(body->GetAngle() * Mathf::Rad2Deg);
    }

    // Poses and velocities are already written back here, so whatever Deliver runs sees the state
    // after the step.
    _contacts.Doubt([](const Collider2D&, const Collider2D&, bool) { return true; });
    NoteHits();
    NoteOverlaps();
    _contacts.Deliver();
}

void World2D::NoteHits() {
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D lists a contact as soon as bounding boxes overlap; the shapes may still be apart.
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from A to B. B comes first, so for a box B resting on a floor A
        // the normal is (0, 1), away from the floor. Only the first contact point is passed on.
        _contacts.NoteHit(ColliderOf(contact->GetFixtureB()), ColliderOf(contact->GetFixtureA()),
                          FromBox2D(manifold.points[0]), FromBox2D(manifold.normal));
    }
}

// Box2D's own sensors notice only dynamic bodies, and ours must notice kinematic ones too.
void World2D::NoteOverlaps() {
    for (const auto& [trigger, area] : _colliders) {
        if (!area.IsTrigger) continue;
        // Two triggers note each other, once from either side. The body test leaves out the
        // trigger itself, its neighbours on the same body, and pairs that both stand on the
        // ground.
        for (const auto& [other, proxy] : _colliders)
            if (proxy.Body != area.Body && LayersInteract(*trigger, *other) && Touch(area, proxy))
                _contacts.NoteOverlap(*trigger, *other);
    }
}

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Sensors are refused here because NoteOverlaps finds their overlaps itself.
    return !a->IsSensor() && !b->IsSensor() && LayersInteract(ColliderOf(a), ColliderOf(b));
}

}  // namespace Tavo::inline Engine
