#include "framework/runtime/physics/ContactListeners.h"

#include "engine/assets/Resources.h"
#include "engine/physics/2d/ColliderShapes2D.h"
#include "engine/physics/3d/ColliderShapes.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Physical {

namespace {

using testing::ElementsAre;

struct Walker : Script {};

struct Diary : Script {
    std::vector<std::string> Lines;

    void Met(Ref<Walker> walker) { Lines.push_back(walker ? walker->Name() : "nobody"); }
    void Touched(Ref<Walker>, Ref<Collider> other) { Lines.push_back("by " + other->Name()); }
    void Rang() { Lines.emplace_back("rang"); }

    static void Describe(TypeBuilder<Diary>& type) { type.Base<Script>().Method("Rang", &Diary::Rang); }
};

class Contacts : public Testing::EngineTest {
protected:
    Contacts() { Body->GetSceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true); }

    Action Note(std::string line) {
        return [this, line] { Log->Lines.push_back(line); };
    }
    auto Noting(std::string line) {
        return [note = Note(line)](Ref<Walker>) { note(); };
    }

    Ref<Diary> Log = Spawn<Diary>();
    Ref<Walker> Body = Spawn<Walker>("Walker");
    Ref<Collider> Foot = Spawn<SphereCollider>("Foot", Body->GetTransform());
    ColliderCallback<Collider> Callbacks;
};

TEST_F(Contacts, EachPhaseReachesItsReceiversWithTheAncestorsComponent) {
    const auto gate = Spawn<BoxCollider>();
    gate->SetIsTrigger(true);
    const auto listener = gate->GetSceneObject()->AddComponent<ColliderListener>();
    listener->onOverlapEnter.Add<Walker>({Log, &Diary::Met});
    listener->onOverlapEnter.Add<Walker>({Log, &Diary::Touched});
    listener->onOverlapStay.Add<Walker>(Noting("stay"));
    gate->GetSceneObject()->AddComponent<ColliderListenerExit>()->onOverlapExit.Add<Walker>(Noting("exit"));

    RunFrames(1, 0.021f);
    Body->GetTransform()->SetPosition({9, 0, 0});
    RunFrames(3);
    EXPECT_THAT(Log->Lines, ElementsAre("Walker", "by Foot", "stay", "exit"));
    EXPECT_EQ(listener->Collider, gate);
}

TEST_F(Contacts, HitsArriveInBothWorlds) {
    const auto drop = [](Ref<SceneObject> ball) { ball->GetTransform()->SetPosition({0, 1.2f, 0}); };
    const auto ball = Spawn<SphereCollider>()->GetSceneObject();
    drop(ball);
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<CollisionListenerEnter>()->onHitEnter.Add<Walker>({Log, &Diary::Met});

    Spawn<Walker>("Floor")->GetSceneObject()->AddComponent<BoxCollider2D>();
    const auto disc = Spawn<CircleCollider2D>()->GetSceneObject();
    drop(disc);
    disc->AddComponent<Rigidbody2D>();
    disc->AddComponent<CollisionListener2D>()->onHitEnter2D.Add<Walker>({Log, &Diary::Met});

    RunSeconds(0.5f);
    EXPECT_THAT(Log->Lines, testing::UnorderedElementsAre("Walker", "Floor"));
}

TEST_F(Contacts, AMaskFiltersByLayerAndAMissingComponentIsNull) {
    const Ref<Collider> stone = Spawn<BoxCollider>();
    stone->GetSceneObject()->SetLayer(31);
    Callbacks.Add<Walker>({Log, &Diary::Met}, LayerMask::Of(31));
    Callbacks.Trigger(Foot);
    Callbacks.Trigger(nullptr);
    Callbacks.Trigger(stone);
    EXPECT_THAT(Log->Lines, ElementsAre("nobody"));
    EXPECT_FALSE(Callbacks[1].ComponentType);
}

TEST_F(Contacts, RemovingTakesEveryFilterOfThatMethodAndObject) {
    const auto other = Spawn<Diary>();
    for (const auto& diary : {Log, other, Log}) Callbacks.Add<Walker>({diary, &Diary::Met});
    Callbacks.Add<Walker>({Log, &Diary::Touched});
    Callbacks.Remove<Walker>({Log, &Diary::Met});
    Callbacks.Trigger(Foot);
    EXPECT_THAT(Log->Lines, ElementsAre("by Foot"));
    EXPECT_THAT(other->Lines, ElementsAre("Walker"));

    Callbacks.Remove<Walker>({Log, &Diary::Touched});
    DestroyImmediate(other);
    EXPECT_NO_THROW(Callbacks.Trigger(Foot));
    EXPECT_EQ(Callbacks.Count(), 1);
}

TEST_F(Contacts, AReceiverMayChangeTheListWhileItRuns) {
    Callbacks.Add<Walker>([this](Ref<Walker>) {
        Callbacks.Clear();
        Callbacks.Add<Walker>(Noting("added"));
    });
    Callbacks.Add<Walker>(Noting("removed"));
    Callbacks.Trigger(Foot);
    EXPECT_THAT(Log->Lines, ElementsAre());
    Callbacks.Trigger(Foot);
    EXPECT_THAT(Log->Lines, ElementsAre("added"));
}

TEST_F(Contacts, ClearingSparesTheAuthoredListeners) {
    RegisterContactListeners();
    WriteAsset("Bell.template.yaml", R"(
Components:
  Diary:
  ColliderListener: { OverlapExitEvent: [{ Target: ".:Diary", Method: Rang }] }
)");
    const auto listener = Instantiate(Resources::Load<ColliderListener>("Bell"));
    listener->onOverlapExit.Add<Walker>(Noting("callback"));
    listener->OverlapExitEvent.AddListener([note = Note("event")](Ref<Collider>) { note(); });
    listener->OnOverlapExit(Foot);
    listener->Clear();
    listener->OnOverlapExit(Foot);
    EXPECT_THAT(Log->Lines, ElementsAre("callback", "event"));
    EXPECT_THAT(listener->GetComponent<Diary>()->Lines, ElementsAre("rang", "rang"));
}

}  // namespace

}  // namespace Tavo::Physical
