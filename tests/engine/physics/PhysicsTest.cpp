/*
 * Steps small 3D scenes and checks motion, contact events, rays and overlap queries. The fixture's
 * helpers spawn colliders and add bodies or recorders to the same scene object. Each recorder
 * writes its callbacks down as words, so the order and the number of events are compared as one
 * string. Several tests change the scene from inside a callback or between steps, to see that
 * contacts follow.
 */
#include "engine/physics/3d/Physics.h"

#include "engine/physics/3d/ColliderShapes.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/physics/ContactHandler.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/frame/Time.h"
#include "tests/support/EngineTest.h"

using namespace Tavo;

namespace {

struct Recorder : Component, ContactHandler {
    std::string Heard;
    Vector3 HitNormal;
    // Lets a test change the scene while contacts are still being reported.
    std::function<void(Ref<Collider>)> OnEntry;

    // Empties the record, so the next call returns only what was heard since.
    std::string Take() { return std::exchange(Heard, {}); }
    void OnOverlapEnter(Ref<Collider> other) override {
        Heard += "enter ";
        // Comes last because the call may destroy this very component.
        if (OnEntry) OnEntry(other);
    }
    void OnOverlapStay(Ref<Collider>) override { Heard += "stay "; }
    void OnOverlapExit(Ref<Collider>) override { Heard += "exit "; }
    void OnHitEnter(const Collision& collision) override { Heard += "hit ", HitNormal = collision.Normal; }
    void OnHitExit(const Collision&) override { Heard += "part "; }
};

struct Physics3D : Testing::EngineTest {
    template <class TCollider>
    static Ref<TCollider> Place(Vector3 position, bool isTrigger = false, Ref<Transform> parent = nullptr) {
        const auto collider = Spawn<TCollider>("Collider", parent);
        collider->GetTransform()->SetPosition(position);
        collider->SetIsTrigger(isTrigger);
        return collider;
    }
    template <class T>
    static Ref<T> AddTo(Ref<SceneNode> node) {
        return node->GetSceneObject()->AddComponent<T>();
    }
    // A kinematic body does not fall, so its sphere stays where the test puts it, and it gives a
    // trigger something to report.
    static Ref<Rigidbody> KinematicAt(Vector3 position) {
        const auto body = AddTo<Rigidbody>(Place<SphereCollider>(position));
        body->SetIsKinematic(true);
        return body;
    }
    // Each frame lasts one fixed step, so a count of frames is a count of physics steps, on which
    // the expected numbers of "stay" depend.
    void Step(int count = 1) { RunFrames(count, Time::FixedDeltaTime); }
};

}  // namespace

TEST_F(Physics3D, ABodyFallsRestsAndFallsAgainWhenTheFloorGoes) {
    const auto floor = Place<BoxCollider>({0, -0.5f, 0});
    floor->SetSize({10, 1, 10});
    const auto body = AddTo<Rigidbody>(Place<BoxCollider>({0, 3, 0}));
    const auto recorder = AddTo<Recorder>(body);

    Step(25);
    // Half a second of gravity: 25 steps of 0.02 s.
    EXPECT_NEAR(body->Velocity().Y, -9.81f / 2, 1e-3f);
    Step(250);
    EXPECT_NEAR(body->Position().Y, 0.5f, 0.02f);
    // One word for 250 steps: lying on the floor is not a new hit.
    EXPECT_EQ(recorder->Take(), "hit ");
    EXPECT_NEAR(recorder->HitNormal.Y, 1, 1e-3f);

    // The resting body must notice that its support has gone, though nothing touched the body
    // itself.
    floor->GetTransform()->Translate({100, 0, 0});
    Step(25);
    EXPECT_LT(body->Position().Y, 0);
    EXPECT_EQ(recorder->Take(), "part ");
}

TEST_F(Physics3D, AWallStopsABodyThatIsSteeredByItsTransform) {
    Place<BoxCollider>({3, 0, 0})->SetSize({2, 4, 10});
    const auto body = AddTo<Rigidbody>(Place<SphereCollider>({}));
    body->SetUseGravity(false);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    // The moves add up to 10 units, but the wall's face is at x = 2, so a sphere of radius 0.5
    // should be held near 1.5. The tolerance leaves room for the push of each frame.
    for (int i = 0; i < 200; ++i) {
        body->GetTransform()->Translate({0.05f, 0, 0});
        RunFrames();
    }
    EXPECT_NEAR(body->Position().X, 1.5f, 0.3f);
}

TEST_F(Physics3D, ForcesAndRequestsMoveABody) {
    const auto body = Spawn<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(2);
    // The body is 1 away in a radius of 4, so it gets 8 * (1 - 1/4) = 6; divided by its mass of 2
    // that is a speed of 3, or 3 units in the 50 steps.
    body->AddExplosionForce(8, {-1, 0, 0}, 4, 0, ForceMode::Impulse);
    Step(50);
    EXPECT_NEAR(body->Position().X, 3, 1e-3f);

    body->SetIsKinematic(true);
    body->MovePosition({0, 7, 0});
    // The move is only a request until the next step carries it out.
    EXPECT_EQ(body->Position().Y, 0);
    Step(2);
    EXPECT_EQ(body->Position(), Vector3(0, 7, 0));
}

TEST_F(Physics3D, TriggersFollowTransformsAndFireWhenEnabledOverABody) {
    const auto trigger = Place<BoxCollider>({}, true);
    const auto area = AddTo<Recorder>(trigger);
    Place<BoxCollider>({});  // No body, so it is never reported.
    const auto player = Spawn<Rigidbody>();
    player->SetIsKinematic(true);
    Place<CapsuleCollider>({5, 0, 0}, false, player->GetTransform());
    const auto carrier = AddTo<Recorder>(player);

    Step();
    // The capsule hangs 5 to the right of the player, so this brings it to the origin, into the
    // trigger.
    player->SetPosition({-5, 0, 0});
    Step(2);
    // The step that reports "enter" also reports "stay", hence two stays for two steps.
    EXPECT_EQ(area->Take(), "enter stay stay ");
    EXPECT_EQ(carrier->Take(), "enter stay stay ");

    trigger->SetEnabled(false);
    Step();
    trigger->SetEnabled(true);
    Step();
    player->SetPosition({});
    Step(2);
    // Disabling the trigger reported no exit, and enabling it over the capsule began a new
    // contact. The one "exit" comes from the player's last move, which takes the capsule back to x
    // = 5.
    EXPECT_EQ(area->Take(), "enter stay exit ");
}

TEST_F(Physics3D, IgnoredLayersPassThroughEachOther) {
    PhysicsSettings::Current().IgnoreLayers(0, 31);
    const auto recorder = AddTo<Recorder>(Place<BoxCollider>({}, true));
    Place<BoxCollider>({0, -1, 0});
    const auto body = AddTo<Rigidbody>(Place<SphereCollider>({}));
    body->GetSceneObject()->SetLayer(31);
    Step(50);
    // Free fall covers almost 5 units in this second, so the box at y = -1 did not hold the body.
    EXPECT_LT(body->Position().Y, -3);
    EXPECT_EQ(recorder->Heard, "");
}

TEST_F(Physics3D, AHandlerMayDestroyBothColliders) {
    const auto recorder = AddTo<Recorder>(Place<BoxCollider>({}, true));
    KinematicAt({});
    // Overlaps the trigger too, so its own contact is still unreported when the first one's
    // handler destroys the trigger.
    const auto survivor = KinematicAt({});
    recorder->OnEntry = [&](Ref<Collider> other) {
        DestroyImmediate(other->GetSceneObject());
        DestroyImmediate(recorder->GetSceneObject());
    };
    Step(3);
    // A reference turns false once its object is destroyed.
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(survivor);
}

TEST_F(Physics3D, AHandlerThatAnotherDestroysHearsNothing) {
    const auto trigger = Place<BoxCollider>({}, true);
    const auto first = AddTo<Recorder>(trigger);
    const auto second = AddTo<Recorder>(trigger);
    const auto third = AddTo<Recorder>(trigger);
    // Kept outside the recorder, whose own record cannot be read after it is destroyed.
    bool isSecondHeard = false;
    first->OnEntry = [&](Ref<Collider>) { DestroyImmediate(second); };
    second->OnEntry = [&](Ref<Collider>) { isSecondHeard = true; };
    KinematicAt({});
    Step();
    EXPECT_EQ(first->Take(), "enter stay ");
    EXPECT_FALSE(second);
    EXPECT_FALSE(isSecondHeard);
    EXPECT_EQ(third->Take(), "enter stay ");
}

TEST_F(Physics3D, HandlersThatJoinDuringOrAfterAContactHearItsNews) {
    const auto trigger = Place<BoxCollider>({}, true);
    const auto area = AddTo<Recorder>(trigger);
    const auto body = KinematicAt({});
    Ref<Recorder> joined;
    area->OnEntry = [&](Ref<Collider> other) { joined = AddTo<Recorder>(other); };
    Step();
    ASSERT_TRUE(joined);
    // It was added during the "enter" of the other side, yet still hears that same event.
    EXPECT_EQ(joined->Take(), "enter stay ");

    const auto late = AddTo<Recorder>(trigger);
    // Only the component goes; the trigger and its contact remain, so the late recorder hears
    // "stay" without an "enter".
    DestroyImmediate(area);
    Step();
    EXPECT_EQ(late->Take(), "stay ");
    EXPECT_EQ(joined->Take(), "stay ");

    // A handler on a body's object hears of its child collider's contacts from when it comes.
    Place<SphereCollider>({}, false, body->GetTransform());
    Step();
    const auto carrier = AddTo<Recorder>(body);
    Step();
    // One step, but two contacts: the body's own sphere and the child's.
    EXPECT_EQ(carrier->Take(), "stay stay ");
    // The first step gives "enter" for the new sphere and a stay for each of the two, the second
    // step two more stays.
    EXPECT_EQ(late->Take(), "enter stay stay stay stay ");
}

TEST_F(Physics3D, RaysFindEachShapeWhereItsTransformIsNow) {
    const auto quad = Place<MeshCollider>({0, 0, 20});
    quad->SetSharedMesh(Mesh::Quad());
    quad->GetTransform()->SetLocalScale({2, 2, 2});
    const auto box = Place<BoxCollider>({0, 0, 99});
    Place<SphereCollider>({0.3f, 0, 10}, true);
    Place<CapsuleCollider>({0.3f, 0, 15});
    Place<SphereCollider>({0.3f, 0, 0});  // The ray starts in this one.
    Step();
    // Moved after the last step, so the ray must use the transform as it stands.
    box->GetTransform()->SetPosition({0, 0, 5});

    const Ray ray({0.3f, 0, 0}, Vector3::Forward());
    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.Count(), 4);
    // Hits come in the order in which the colliders were placed, not by distance, and the sphere
    // around the ray's start is left out.
    for (int i = 0; const float distance : {20.0f, 4.5f, 9.5f, 14.5f}) {
        EXPECT_NEAR(hits[i].Distance, distance, 0.01f);
        EXPECT_NEAR(hits[i++].Normal.Z, -1, 0.01f);
    }
    // The quad is 2 wide, so x = 0.3 lies at 0.3 / 2 + 0.5 of its width.
    EXPECT_NEAR(hits[0].TextureCoord.X, 0.65f, 1e-3f);
    EXPECT_EQ(Physics::Raycast(ray)->Collider, box);
    EXPECT_FALSE(Physics::Raycast(ray, 4));
    EXPECT_FALSE(Physics::Raycast(ray, 100, LayerMask::Of(3)));
    std::array<RaycastHit, 2> buffer;
    EXPECT_EQ(Physics::Raycast(ray, buffer), 2);
}

TEST_F(Physics3D, OverlapsTestShapesNotBoxes) {
    const auto ball = Place<SphereCollider>({1, 1, 0});
    std::array<Ref<Collider>, 4> found;
    // The ball's centre is 1.414 away and its radius 0.5, so its surface begins at 0.914. The
    // corner of its bounding box is only 0.707 away and would be found by both spheres.
    EXPECT_EQ(Physics::OverlapSphere({}, 0.9f, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({}, 0.95f, found), 1);
    EXPECT_EQ(found[0], ball);
    // Turned by 45 degrees the long box points at the ball, by -45 past it.
    EXPECT_EQ(Physics::OverlapBox({}, {2, 0.1f, 0.1f}, Quaternion::Euler(0, 0, 45), found), 1);
    EXPECT_EQ(Physics::OverlapBox({}, {2, 0.1f, 0.1f}, Quaternion::Euler(0, 0, -45), found), 0);
    EXPECT_EQ(Physics::OverlapCapsule({-5, 0, 0}, {5, 0, 0}, 0.6f, found), 1);
}

TEST_F(Physics3D, ShapesWithoutSizeOrPlaceTouchNothing) {
    const auto recorder = AddTo<Recorder>(Place<BoxCollider>({}, true));
    KinematicAt({})->GetTransform()->SetLocalScale({});
    // This collider never gets a mesh.
    AddTo<Rigidbody>(Place<MeshCollider>({}));
    const auto lost = AddTo<Rigidbody>(Place<BoxCollider>({9, 0, 0}));
    Step();
    lost->SetPosition({NAN, 0, 0});
    Step(3);
    EXPECT_EQ(recorder->Heard, "");
    EXPECT_FALSE(Physics::Raycast(Ray({NAN, 0, 0}, Vector3::Up())));
    EXPECT_THROW(lost->SetVelocity({NAN, 0, 0}), ArgumentError);
}

TEST_F(Physics3D, AColliderForgetsABodyThatWentWhileItWasAway) {
    const auto body = Spawn<Rigidbody>();
    body->SetIsKinematic(true);
    const auto parent = body->GetTransform();
    const auto part = Place<BoxCollider>({}, false, parent)->GetTransform();
    Step();

    part->SetParent(nullptr);
    // Removes only the body component, so its object can take the part back as a child. The part
    // then has no body, and the trigger must not report it.
    DestroyImmediate(body);
    part->SetParent(parent);
    const auto area = AddTo<Recorder>(Place<BoxCollider>({}, true));
    Step(2);
    EXPECT_EQ(area->Take(), "");
}

TEST_F(Physics3D, ATriggerWithoutABodyMeetsAColliderThatGainedOne) {
    const auto wall = Place<BoxCollider>({});
    const auto area = AddTo<Recorder>(Place<BoxCollider>({5, 0, 0}, true));
    Step();
    AddTo<Rigidbody>(wall)->SetIsKinematic(true);
    Step();
    // The trigger has no body itself, so this overlap counts only through the one that the wall
    // gained after its first step.
    area->GetTransform()->SetPosition({});
    Step();
    EXPECT_THAT(area->Take(), testing::StartsWith("enter "));
}
