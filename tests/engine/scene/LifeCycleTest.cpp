/*
 * Pins down the order in which scripts receive their steps, from creation to teardown, also when a
 * step itself spawns, destroys or throws. Probes append each step to one shared string, and a test
 * compares that string after driving the scene. The fixture starts with an inactive tree, so
 * nothing is noted until a test activates it or asks for early creation. Later tests cover
 * copying, messages, scene changes, quitting and background tasks.
 */
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"
#include "engine/scene/events/AuthoredEvent.h"
#include "engine/scene/frame/Application.h"
#include "engine/scene/frame/Frame.h"
#include "engine/scene/frame/Tasks.h"
#include "tests/support/EngineTest.h"

using namespace Tavo;
using testing::ElementsAre;

namespace {

std::string trace;

// Empties the trace as it reads it, so the next check sees just the steps that follow.
std::string TakeTrace() { return std::exchange(trace, {}); }

/// Notes each of its steps in `trace`, and runs `Hook` in the one named by `HookStep`.
struct Probe : Script {
    Ref<Probe> Friend;
    int Number = 0;
    AuthoredEvent<int> Counted;
    std::string HookStep;
    std::function<void()> Hook;

    void Note(const std::string& step) {
        trace += Name() + '.' + step + ' ';
        // The step is noted before its hook runs, so steps set off by the hook come after it in
        // the trace.
        if (step == HookStep) Hook();
    }
    // A probe holds one hook; a second call replaces the first.
    void On(std::string step, std::function<void()> hook) { HookStep = std::move(step), Hook = std::move(hook); }
    void Add(int amount) { Number += amount; }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnTeardown() override { Note("teardown"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { Note("quit"); }

    // The instance test relies on these fields being carried over to a copy. Add is listed so that
    // event listeners and SendMessage can find it by name.
    static void Describe(TypeBuilder<Probe>& type) {
        type.Base<Script>()
            .Field("Friend", &Probe::Friend)
            .Field("Number", &Probe::Number)
            .Field("Counted", &Probe::Counted)
            .Method("Add", &Probe::Add);
    }
};

struct OnlyLate : Script {
    void OnLateFrame() override {}
};

struct LifeCycle : Testing::EngineTest {
    /// An inactive A with the children B and C.
    LifeCycle() {
        const auto root = SceneObject::Create("A");
        // Must come before the probes are added, or they would run their first steps at once.
        root->SetActive(false);
        A = root->AddComponent<Probe>();
        B = Spawn<Probe>("B", A->GetTransform());
        C = Spawn<Probe>("C", A->GetTransform());
    }
    void Activate() { A->GetSceneObject()->SetActive(true); }

    Ref<Probe> A, B, C;
};

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle by the time it resumes.
template <class TWait>
Routine NoteAfter(TWait wait, std::string text) {
    co_await wait;
    trace += text + ' ';
}

}  // namespace

// The steps a script overrides are worked out at compile time: none gives 0, the late step alone
// gives 8.
static_assert(Component::TraitsOf<Script>() == 0 && Component::TraitsOf<OnlyLate>() == 8);

TEST_F(LifeCycle, AFrameRunsInTheDocumentedOrder) {
    const auto probe = Spawn<Probe>("P");
    probe->StartRoutine(NoteAfter(WaitForEndOfFrame(), "end"));
    probe->StartRoutine(NoteAfter(NextFrame(), "routine"));
    probe->StartRoutine(NoteAfter(WaitForPhysicsStep(), "stepped"));
    const char* names[] = {"pointer ", "simulate ", "animate ", "cameras ", "effects ", "layout ", "draw "};
    // Subscribed from last to first, so the trace shows that the stage decides the order and not
    // the subscription.
    for (int stage = 6; stage >= 0; --stage)
        Frame::Subscribe(FrameStage(stage), [name = names[stage]] { trace += name; });
    probe->On("physics", [] { EXPECT_EQ(Time::DeltaTime(), 0.02f); });
    // Takes effect at the end of the frame, so the probe still goes through all of it.
    Destroy(probe);

    // 0.05 s holds two physics steps of 0.02 s. The waiting routine resumes after the first of
    // them.
    RunFrames(1, 0.05f);
    EXPECT_EQ(trace,
              "P.created P.enabled pointer P.started P.physics simulate stepped P.physics simulate P.frame routine "
              "animate P.late cameras effects layout draw end P.disabled P.teardown ");
    EXPECT_THROW(probe->Add(1), NullReferenceError);
}

TEST_F(LifeCycle, ATreeIsCreatedBeforeItIsEnabledAndCreatedOnlyOnce) {
    C->EnsureCreated();
    B->SetEnabled(false);
    Activate();
    // C was created early and is not created again. B is disabled, yet it is created with the tree
    // and just not enabled.
    EXPECT_EQ(TakeTrace(), "C.created A.created B.created A.enabled C.enabled ");
    A->GetSceneObject()->SetActive(false);
    Activate();
    EXPECT_EQ(TakeTrace(), "A.disabled C.disabled A.enabled C.enabled ");
}

TEST_F(LifeCycle, AnEarlyCreationStepMayActivateItsOwnObject) {
    A->On("created", [&] { Activate(); });
    A->EnsureCreated();
    // A is enabled last because its creation step is still running while its children are enabled.
    EXPECT_EQ(TakeTrace(), "A.created B.created C.created B.enabled C.enabled A.enabled ");
}

TEST_F(LifeCycle, AStepMayDestroyWhatIsBeingActivated) {
    B->On("created", [&] { DestroyImmediate(A->GetSceneObject()); });
    Activate();
    // C was not yet created, so it gets no teardown, and since nothing had been enabled there is
    // no disabled step.
    EXPECT_EQ(TakeTrace(), "A.created B.created A.teardown B.teardown ");
    EXPECT_FALSE(A || B || C);
    RunFrames();
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(LifeCycle, AChildsTeardownMayDestroyItsParent) {
    Activate();
    B->On("teardown", [&] { DestroyImmediate(A->GetSceneObject()); });
    TakeTrace();
    DestroyImmediate(B->GetSceneObject());
    // B is already being destroyed when its parent goes, and it must not be told a second time.
    EXPECT_EQ(TakeTrace(), "B.disabled B.teardown A.disabled C.disabled A.teardown C.teardown ");
    EXPECT_TRUE(Scene::Roots().IsEmpty());
}

TEST_F(LifeCycle, AFrameStepMaySpawnDeactivateAndFail) {
    Activate();
    // Gets the started steps out of the way. A frame of zero length has no physics step.
    RunFrames(1, 0);
    A->On("frame", [&] {
        B->GetSceneObject()->SetActive(false);
        Spawn<Probe>("D");
        throw FormatError("oops");
    });
    TakeTrace();
    RunFrames(1, 0);
    // B misses the rest of the frame, and D is created and enabled but waits for the next one. The
    // exception ends A's frame step alone: C still runs, and A gets its late step.
    EXPECT_EQ(TakeTrace(), "A.frame B.disabled D.created D.enabled C.frame A.late C.late ");
    EXPECT_THAT(TakeErrors(), ElementsAre("A (Probe): FormatError: oops"));
}

TEST_F(LifeCycle, SearchesTestTheOwnFlagsOfDescendantsOnly) {
    B->GetSceneObject()->SetActive(false);
    // A is included although it is inactive, and C although its parent is. B drops out by its own
    // flag.
    EXPECT_THAT(A->GetComponentsInChildren<Probe>(), ElementsAre(A, C));
    EXPECT_THAT(A->GetComponentsInChildren<Probe>(true), ElementsAre(A, B, C));
    EXPECT_THAT(B->GetComponentsInParent(TypeOf<Script>(), true), ElementsAre(B, A));
    // Searching the scene does ask for objects that are truly active, and under an inactive A
    // there are none.
    EXPECT_FALSE(Scene::FindOfType<Probe>());
    EXPECT_EQ(Scene::FindOfType<Probe>(true), A);
}

TEST_F(LifeCycle, AnInstanceIsWholeBeforeItsStepsAndRefersToItself) {
    const auto root = SceneObject::CreateOutsideScene("T")->AddComponent<Probe>();
    const auto child = Spawn<Probe>("U", root->GetTransform());
    root->Friend = child;
    child->Friend = A;
    child->Number = 10;
    // The first listener passes on the event's value, the second its fixed 100, so invoking with 5
    // gives 10 + 5 + 100 = 115.
    root->Counted.Listeners = {{child, "Add"}, {child, "Add", "100"}};
    EXPECT_EQ(TakeTrace(), "");

    const auto copy = Instantiate(root);
    EXPECT_EQ(TakeTrace(), "T.created U.created T.enabled U.enabled ");
    copy->Counted.Invoke(5);
    // A reference within the copied tree leads to the copy; one to an object outside it, here A,
    // stays as it was.
    EXPECT_EQ(copy->Friend->GetTransform()->Parent(), copy->GetTransform());
    EXPECT_EQ(copy->Friend->Friend, A);
    EXPECT_EQ(copy->Friend->Number, 115);
    EXPECT_EQ(child->Number, 10);
    EXPECT_THROW(child->GetTransform()->SetParent(copy->GetTransform()), InvalidOperationError);
}

TEST_F(LifeCycle, MessagesReachScriptsByMethodName) {
    Activate();
    // Sent through the transform, the message reaches the script on the same object.
    EXPECT_TRUE(B->GetTransform()->SendMessage("Add", 3));
    // The result is false when no script has the method.
    EXPECT_FALSE(B->SendMessage("Subtract", 3));
    EXPECT_EQ(B->Number, 3);
}

TEST_F(LifeCycle, ANewSceneSparesWhatIsKeptAndRunsTheHooksAroundTheFirst) {
    Spawn<Probe>("Kept")->GetSceneObject()->KeepAcrossScenes();
    Application::BeforeFirstScene += [] { trace += "before "; };
    Application::AfterFirstScene += [] { trace += "after "; };
    const std::array roots{SceneObject::CreateOutsideScene("X"), SceneObject::CreateOutsideScene("Y")};
    for (const auto& root : roots) root->AddComponent<Probe>();
    // Drops the first steps of the kept probe.
    TakeTrace();

    Scene::Replace(roots);
    // Both roots are created before either is enabled. The old tree leaves no steps since it was
    // never activated.
    EXPECT_EQ(TakeTrace(), "before X.created Y.created X.enabled Y.enabled after ");
    EXPECT_TRUE(Scene::Find("Kept") && !A);
}

TEST_F(LifeCycle, PauseIsToldOnceAndQuitPrecedesTeardown) {
    Spawn<Probe>("P")->On("disabled", [] { EXPECT_TRUE(Application::IsTearingDown()); });
    TakeTrace();
    // The repeated pause must not be passed on.
    for (const bool isPaused : {true, true, false}) Application::SetPaused(isPaused);
    Application::Quit();
    EXPECT_EQ(trace, "P.paused P.resumed P.quit P.disabled P.teardown ");
}

TEST_F(LifeCycle, TasksFinishOnTheMainThreadWithTheirError) {
    std::string outcome;
    Tasks::Run([] { throw IOError(Tasks::IsMainThread() ? "main" : "worker"); },
               [&](std::exception_ptr error) { outcome = Tasks::IsMainThread() ? ToString(error) : "elsewhere"; });
    Tasks::WaitForAll();
    // The work is done, but its callback waits for a frame on the main thread. `outcome` is
    // captured by reference and has to live until then.
    EXPECT_EQ(outcome, "");
    RunFrames();
    EXPECT_EQ(outcome, "IOError: worker");
}
