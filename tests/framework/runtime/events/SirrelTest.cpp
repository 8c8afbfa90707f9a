#include "framework/runtime/events/Sirrel.h"

#include <gmock/gmock.h>

#include "engine/reflect/EnumNames.h"
#include "framework/runtime/events/SirrelCallback.h"
#include "framework/runtime/samples/EventSample.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Events {
namespace {

using testing::ElementsAre;

enum class Farm { Sow, Reap, Sell };
TAVO_ENUM(Farm, Sow, Reap, Sell)

struct Crop : Object {};
struct Wheat : Crop {};

class Barn : public ScriptListener {
public:
    std::string Heard;

    void Plain() { Heard += "plain "; }
    void Led(Farm event, int level) { Heard += fmt::format("{}:{} ", Value(event).ToString(), level); }
    void Named(Value first, int second) { Heard += fmt::format("{}:{} ", first.ToString(), second); }
    void Unled(int first, int second) { Heard += fmt::format("{}:{} ", first, second); }
    void Whole(Farm, Arguments args) { Heard += fmt::format("{} ", args.size()); }
    void Copied(List<Value> args) { Heard += fmt::format("{} ", args.Count()); }
    void Spare() { Heard += "spare "; }
    void Own() { Heard += "own "; }

    static void Describe(TypeBuilder<Barn>& type) {
        type.Base<ScriptListener>()
            .Method("Plain", &Barn::Plain, ListenAttribute{Farm::Sow, Farm::Reap})
            .Method("Own", &Barn::Own, ListenAttribute{TypeOf<Wheat>()}, NonPublicAttribute{})
            .Method("Led", &Barn::Led)
            .Method("Named", &Barn::Named, ParameterNamesAttribute{"eventType", "second"})
            .Method("Unled", &Barn::Unled)
            .Method("Whole", &Barn::Whole)
            .Method("Copied", &Barn::Copied);
    }
};

class Silo : public Barn {
public:
    bool ListenOnlyActive() const override { return false; }
};

class Bus : public Testing::EngineTest {
protected:
    Action Note(char letter) {
        return [this, letter] { Log += letter; };
    }

    std::string Log;
};

TEST_F(Bus, HandlersRunByPriorityUntilOneInterrupts) {
    Sirrel::Listen(Farm::Sow, Note('z'), {}, INT_MIN);
    Sirrel::Listen(Farm::Sow, Note('b'));
    Sirrel::Listen(Farm::Sow, Note('c'), "gate", 0, true);
    Sirrel::Listen(Farm::Sow, Note('a'), {}, INT_MAX);
    Sirrel::Listen(Farm::Reap, Note('x'));
    Sirrel::Dispatch(Farm::Sow);
    Sirrel::DispatchGroup(Farm::Sow, {});
    Sirrel::DispatchGroup(Farm::Sow, "gate");
    Sirrel::Dispatch(Value(Farm::Sow));
    EXPECT_EQ(Log, "abc"
                   "abz"
                   "c");
    EXPECT_THROW(Sirrel::Dispatch(Value()), NullReferenceError);
}

TEST_F(Bus, TheWalkIsLiveAndARemovedHandlerFinishesItsCall) {
    Sirrel::Listen("tick", [this, text = std::string(40, 'a')] {
        EventManager::GetDispatcher<std::string>().RemoveListener("tick", *Sirrel::Get("tick").Front());
        Sirrel::Listen("tick", Note('c'));
        Log += text.back();
    });
    Sirrel::Listen("tick", Note('b'));
    Sirrel::Dispatch("tick");
    Sirrel::Dispatch(std::string("tick"));
    EXPECT_EQ(Log, "ac"
                   "bc");
}

TEST_F(Bus, RemovingTakesEveryEqualHandlerAndNoOther) {
    const auto barn = Spawn<Barn>(), other = Spawn<Barn>();
    int removed = 0;
    SirrelCallback::OnRemoved += [&](const EventHandler&) { ++removed; };
    for (const auto& listener : {barn, barn, other}) Sirrel::Listen(Farm::Sell, {listener, &Barn::Spare});
    Sirrel::Listen(Farm::Sell, {barn, &Barn::Whole});
    Sirrel::Remove(Farm::Sell, {barn, &Barn::Spare});
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(Sirrel::Get(Farm::Sell, barn).Count(), 1);

    Sirrel::Dispatch(Farm::Sell, 1, 2, 3);
    Sirrel::DispatchTo(Farm::Sell, other);
    Sirrel::DispatchTo(
        Farm::Sell, [&](Ref<Object> target) { return target == barn; }, 1);
    Sirrel::DispatchTo(Farm::Sell, nullptr);
    EXPECT_EQ(barn->Heard + other->Heard, "3 1 spare spare ");

    EventManager::GetDispatcher<Farm>().RemoveAllListener();
    EXPECT_FALSE(Sirrel::Contains(Farm::Sell));
    EXPECT_EQ(removed, 2);
    SirrelCallback::OnRemoved.Clear();
}

TEST_F(Bus, ArgumentsAreFittedToTheMethod) {
    const std::tuple<const char*, List<Value>, const char*> cases[] = {
        {"Plain", {1}, "plain "},      {"Led", {7}, "Sell:7 "},
        {"Led", {}, "Sell:0 "},        {"Led", {Farm::Sow, 7}, "Sow:7 "},
        {"Led", {7, 8, 9}, "Sell:7 "}, {"Named", {7}, "Sell:7 "},
        {"Unled", {7}, "7:0 "},        {"Unled", {7, 8, 9}, "7:8 "},
        {"Whole", {7, 8}, "2 "},       {"Whole", {}, "0 "},
        {"Copied", {7}, "1 "}};
    const auto barn = Spawn<Barn>();
    for (const auto& [name, args, heard] : cases) {
        const MethodInfo* method = TypeOf<Barn>().FindMethod(name);
        Sirrel::Listen(Farm::Sell, barn, method);
        Sirrel::Dispatch(Farm::Sell, args.Span());
        Sirrel::Remove(Farm::Sell, barn, method);
        EXPECT_EQ(std::exchange(barn->Heard, {}), heard) << name;
    }
}

TEST_F(Bus, AFailingHandlerIsReportedAndTheNextOneRuns) {
    EventManager::Init();
    SirrelCallback::OnDispatched += [this](const EventHandler&, const Value&, Arguments) { Log += '.'; };
    Sirrel::Listen(Farm::Sell, [](Farm) { throw FormatError("blight"); });
    Sirrel::Listen(Farm::Sell, Spawn<Barn>(), TypeOf<Barn>().FindMethod("Led"));
    Sirrel::Listen(Farm::Sell, Note('a'));
    Sirrel::Dispatch(Farm::Sell, "not a level");
    EXPECT_EQ(Log, "..a.");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("blight"), testing::HasSubstr("InvalidCastError")));
}

TEST_F(Bus, MessagesGoByTheirExactClass) {
    Sirrel::Listen<Crop>([this](const Crop&) { Log += 'c'; });
    Sirrel::Dispatch(Shared<Crop>(MakeShared<Wheat>()));
    EXPECT_EQ(Log, "");
    Sirrel::Dispatch(MakeShared<Crop>());
    EXPECT_EQ(Log, "c");
}

TEST_F(Bus, ScriptsListenWhileEnabledUnlessTheySayOtherwise) {
    const auto barn = Spawn<Barn>();
    const auto silo = Spawn<Silo>();
    Sirrel::Listen(Farm::Sow, {barn, &Barn::Spare});
    Sirrel::Listen("text", {barn, &Barn::Spare});
    barn->SetEnabled(false);
    silo->SetEnabled(false);
    Sirrel::Dispatch(Farm::Sow);
    barn->SetEnabled(true);
    Sirrel::Dispatch(Farm::Reap);
    Sirrel::Dispatch("text");
    EXPECT_EQ(barn->Heard, "plain spare ");
    EXPECT_EQ(silo->Heard, "plain plain ");

    DestroyImmediate(barn);
    DestroyImmediate(silo);
    EXPECT_FALSE(Sirrel::Contains(Farm::Sow));
    Sirrel::Dispatch("text");
}

TEST_F(Bus, APrivateMethodDoesNotListenForASubclass) {
    const auto barn = Spawn<Barn>();
    const auto silo = Spawn<Silo>();
    Sirrel::Dispatch(MakeShared<Wheat>());
    EXPECT_EQ(barn->Heard, "own ");
    EXPECT_EQ(silo->Heard, "");
}

TEST_F(Bus, AQueuedDispatchKeepsItsHandlersAndArguments) {
    EventManager::Init();
    const auto doomed = Spawn<Barn>();
    const Delegate<void(Arguments)> removed = [this](Arguments args) { Log += args[0].ToString(); };
    Sirrel::Listen(Farm::Sow, removed);
    Sirrel::Listen(Farm::Sow, Note('!'), {}, 0, true);
    Sirrel::Listen(Farm::Sow, Note('x'));
    EventManager::DispatchSafe(Value(Farm::Sow), std::string(20, 'a'));
    Sirrel::Remove(Farm::Sow, removed);
    DestroyImmediate(doomed);
    EXPECT_EQ(Log, "");
    RunFrames(2);
    EXPECT_EQ(Log, std::string(20, 'a') + "!");
}

TEST_F(Bus, TheSampleReachesEachKindOfListener) {
    const auto sample = Spawn<Sample::EventSample>();
    RunFrames();
    EXPECT_THAT(LogLines, ElementsAre("Object listener: Sow", "Script: Sow", "Event01: Message 01", "Message class",
                                      "Message struct", "Object listener: Reap", "Field listener: Reap"));
    Destroy(sample);
    RunFrames();
    EXPECT_FALSE(Sirrel::Contains(Sample::SampleEvent::Sow) || Sirrel::Contains(Sample::SampleEvent::Reap) ||
                 Sirrel::Contains<Sample::SampleMessageStruct>());
}

}  // namespace
}  // namespace Tavo::Events
