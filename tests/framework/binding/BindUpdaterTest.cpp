/*
 * Follows values from source binders to the destinations that share their container and key. Bind
 * puts a binder into its DataContainer and queues it with BindUpdater, which applies the queue at
 * the next frame step and polls each source in the step it names. A poll broadcasts when the
 * value's hash differs from the last one, starting from 0, so several tests turn on what hashes to
 * 0 or counts as missing. Others pull values directly with GetData, or call a binder's comparison
 * without any frame.
 */
#include "framework/binding/core/BindUpdater.h"

#include <optional>

#include "engine/base/containers/List.h"
#include "framework/binding/Corvel.h"
#include "framework/binding/core/CollectionBinders.h"
#include "framework/binding/core/RuntimeValueBinder.h"
#include "tests/support/EngineTest.h"

namespace Tavo::DataBinding {
namespace {

using Testing::EngineTest;

class BindUpdaterTest : public EngineTest {
protected:
    template <class T>
    Shared<RuntimeValueBinder<T>> Source(std::string key, T& value) {
        // The getter reads the caller's variable by reference, so a test changes a source by
        // assigning to that variable, which must outlive the frames that follow. The returned
        // handle may be dropped, since a bound binder goes on being polled without it.
        auto binder =
            MakeShared<RuntimeValueBinder<T>>("Default", std::move(key), Delegate<T()>([&value] { return value; }));
        binder->Bind();
        return binder;
    }
    template <class T>
    Shared<RuntimeValueBinder<T>> Destination(std::string key, List<T>& received) {
        // Appends whatever arrives, so the list shows how often a value was sent as well as what
        // it was.
        auto binder = MakeShared<RuntimeValueBinder<T>>(
            "Default", std::move(key), Delegate<void(T)>([&received](T value) { received.Add(value); }));
        binder->Bind();
        return binder;
    }
};

TEST_F(BindUpdaterTest, PolledSourceReachesItsDestinationsOnceForEachChange) {
    int gold = 5;
    List<int> first, second, otherKey;
    Source("Gold", gold);
    Destination("Gold", first);
    Destination("Gold", second);
    Destination("Wood", otherKey);

    // Two frames for each value: the second poll finds the same hash and sends nothing, which
    // leaves one 5 and one 7.
    RunFrames(2);
    gold = 7;
    RunFrames(2);
    EXPECT_EQ(first, (List<int>{5, 7}));
    EXPECT_EQ(second, (List<int>{5, 7}));
    EXPECT_TRUE(otherKey.IsEmpty());
}

// Integers hash to themselves and floats to their bits, with both zeros brought to 0 and every NaN
// to one value. A colour combines its channels by exclusive or, with g shifted left by two, b
// right by two keeping its sign, and a right by one. Null gives 0, and the order of characters
// counts in text.
TEST(BinderHashCode, FollowsTheRulesForNumbersColoursAndNull) {
    EXPECT_EQ(HashCode::Of(true), 1);
    EXPECT_EQ(HashCode::Of(false), 0);
    EXPECT_EQ(HashCode::Of(-42), -42);
    EXPECT_EQ(HashCode::Of(0.0f), 0);
    EXPECT_EQ(HashCode::Of(-0.0f), 0);
    EXPECT_EQ(HashCode::Of(1.0f), 0x3F800000);
    EXPECT_EQ(HashCode::Of(-2.0f), static_cast<std::int32_t>(0xC0000000));
    EXPECT_EQ(HashCode::Of(std::numeric_limits<float>::quiet_NaN()), 0x7F800000);
    EXPECT_EQ(HashCode::Of(-std::numeric_limits<float>::quiet_NaN()), 0x7F800000);
    // r = 1, g = 1, b = -2, a = 1: 0x3F800000 ^ 0xFE000000 ^ 0xF0000000 ^ 0x1FC00000.
    EXPECT_EQ(HashCode::Of(Color(1, 1, -2, 1)),
              static_cast<std::int32_t>(0x3F800000u ^ 0xFE000000u ^ 0xF0000000u ^ 0x1FC00000u));
    EXPECT_EQ(HashCode::Of(Value()), 0);
    EXPECT_EQ(HashCode::Of(Value(1.0f)), 0x3F800000);
    EXPECT_EQ(HashCode::Of(Value(std::string("ab"))), HashCode::Of(Value(std::string("ab"))));
    EXPECT_NE(HashCode::Of(Value(std::string("ab"))), HashCode::Of(Value(std::string("ba"))));
}

// The stored hash starts at 0, so false, 0, 0.0 and a colour of zeros look unchanged on the first
// poll and are not sent. A destination therefore can't count on hearing such a starting value.
TEST_F(BindUpdaterTest, AFirstValueThatHashesToZeroWaitsForItsFirstChange) {
    bool flag = false;
    int number = 0;
    float scalar = 0;
    Color colour;
    List<bool> flags;
    List<int> numbers;
    List<float> scalars;
    List<Color> colours;
    Source("Flag", flag), Destination("Flag", flags);
    Source("Number", number), Destination("Number", numbers);
    Source("Scalar", scalar), Destination("Scalar", scalars);
    Source("Colour", colour), Destination("Colour", colours);

    RunFrames(2);
    EXPECT_TRUE(flags.IsEmpty() && numbers.IsEmpty() && scalars.IsEmpty() && colours.IsEmpty());

    // Each new value has a hash other than 0. For the colour it comes from alpha alone: 0x3F800000
    // shifted right by one is 0x1FC00000.
    flag = true, number = 3, scalar = 0.5f, colour = Color(0, 0, 0, 1);
    RunFrames(1);
    EXPECT_EQ(flags, (List<bool>{true}));
    EXPECT_EQ(numbers, (List<int>{3}));
    EXPECT_EQ(scalars, (List<float>{0.5f}));
    EXPECT_EQ(colours, (List<Color>{Color(0, 0, 0, 1)}));
}

TEST_F(BindUpdaterTest, MissingTextEqualsMissingTextButDiffersFromEmptyText) {
    std::optional<std::string> name;
    List<std::optional<std::string>> received;
    Source("Name", name);
    Destination("Name", received);
    RunFrames(2);
    // Missing text counts as unchanged from the start, so two frames send nothing. Empty text is a
    // value of its own and goes out once.
    EXPECT_TRUE(received.IsEmpty());

    name = "";
    RunFrames(1);
    ASSERT_EQ(received.Count(), 1);
    EXPECT_EQ(received[0], std::optional<std::string>(""));
}

/// A list binder over a getter, as a control's options would be read.
class ListSource : public DataBinderList<Object, std::optional<List<int>>> {
public:
    std::optional<List<int>> Current;
    // Asks for a poll on every frame, which leaves the decision to broadcast to the comparison of
    // values.
    bool NeedUpdate() const override { return true; }
    std::optional<List<int>> Value() override { return Current; }
    void SetValue(std::optional<List<int>> value) override { Current = std::move(value); }
};

// Two missing lists do not count as equal, so three frames give three broadcasts. The list {1, 2}
// then adds one over two frames, and swapping its entries adds a fifth, because the changed hash
// is enough even where CheckEquals would say equal.
TEST_F(BindUpdaterTest, AMissingListIsBroadcastOnEveryPoll) {
    const auto owner = SceneObject::Create();
    const auto source = MakeShared<ListSource>();
    // The target matters although the getter ignores it: a source whose target is gone sends
    // nothing.
    source->Target = owner.Get();
    source->Direction = DataDirection::Source;
    source->Key = "Items";
    int changes = 0;
    source->OnValueChanged = [&changes](std::optional<List<int>>) { changes++; };
    source->Bind();

    RunFrames(3);
    EXPECT_EQ(changes, 3);
    source->Current = List<int>{1, 2};
    RunFrames(2);
    EXPECT_EQ(changes, 4);
    source->Current = List<int>{2, 1};  // Equal as a list, but its hash is another.
    RunFrames(1);
    EXPECT_EQ(changes, 5);
}

/// A collection binder over a stored value.
template <class TBase>
class Stored : public TBase {
public:
    using typename TBase::ValueType;
    ValueType Value() override { return {}; }
    void SetValue(ValueType) override {}
};

TEST(CollectionBinders, CompareTheirEntriesInAnyOrder) {
    using Items = std::optional<List<int>>;
    using Table = std::optional<Dictionary<std::string, int>>;
    Stored<DataBinderArray<Object, Items>> array;
    Stored<DataBinderList<Object, Items>> list;
    Stored<DataBinderDictionary<Object, Table>> dictionary;
    const Items none, empty = List<int>{}, oneTwo = List<int>{1, 2}, twoOne = List<int>{2, 1}, oneOne = List<int>{1, 1},
                      oneThree = List<int>{1, 3};
    // Both binders are called through their common base, so the same expectations cover the
    // array's and the list's own comparison.
    for (auto* binder : {static_cast<DataBinderOf<Items>*>(&array), static_cast<DataBinderOf<Items>*>(&list)}) {
        // A missing collection equals nothing, not even another missing one, while two empty ones
        // are equal.
        EXPECT_FALSE(binder->CheckEquals(none, none));
        EXPECT_FALSE(binder->CheckEquals(none, empty));
        EXPECT_TRUE(binder->CheckEquals(empty, empty));
        EXPECT_TRUE(binder->CheckEquals(oneTwo, twoOne));
        // The counts match at two and both entries of {1, 1} occur in {1, 2}, which is all that is
        // compared. With {1, 2, 2} the counts already differ.
        EXPECT_TRUE(binder->CheckEquals(oneOne, oneTwo)) << "repeats are not counted";
        EXPECT_FALSE(binder->CheckEquals(oneTwo, oneThree));
        EXPECT_FALSE(binder->CheckEquals(oneTwo, List<int>{1, 2, 2}));
    }
    const Table ab = Dictionary<std::string, int>{{"a", 1}, {"b", 2}},
                ba = Dictionary<std::string, int>{{"b", 2}, {"a", 1}};
    EXPECT_TRUE(dictionary.CheckEquals(ab, ba));
    // A dictionary needs the same keys with the same values: first a value differs, then a key.
    EXPECT_FALSE(dictionary.CheckEquals(ab, Dictionary<std::string, int>{{"a", 1}, {"b", 3}}));
    EXPECT_FALSE(dictionary.CheckEquals(ab, Dictionary<std::string, int>{{"a", 1}, {"c", 2}}));
    EXPECT_FALSE(dictionary.CheckEquals(Table(), Table()));
}

TEST_F(BindUpdaterTest, ASourceWithoutItsTargetIsSilent) {
    auto owner = SceneObject::Create();
    const auto source = MakeShared<ListSource>();
    source->Target = owner.Get();
    source->Direction = DataDirection::Source;
    int changes = 0;
    source->OnValueChanged = [&changes](std::optional<List<int>>) { changes++; };
    source->Bind();
    // The missing list would be broadcast on both frames if the target were alive, so a count of 0
    // shows that the lost target silences the source.
    DestroyImmediate(owner);
    RunFrames(2);
    EXPECT_EQ(changes, 0);
}

// GetData reads the sources directly, so no frame is needed. Without a source an int comes back as
// 0. With only the float, 2.5 is converted to 2. Once an int source exists its 9 wins, although
// the float was bound first. No source holds text, so the last pull converts the first one, the
// float.
TEST_F(BindUpdaterTest, PullTakesTheFirstSourceOfTheSameTypeElseConvertsTheFirst) {
    float scalar = 2.5f;
    int number = 9;
    EXPECT_EQ(DataContainer::GetData<int>("Default", "Mixed"), 0);
    Source("Mixed", scalar);
    EXPECT_EQ(DataContainer::GetData<int>("Default", "Mixed"), 2);  // Halves go to even.
    Source("Mixed", number);
    EXPECT_EQ(DataContainer::GetData<int>("Default", "Mixed"), 9);
    EXPECT_EQ(DataContainer::GetData<std::optional<std::string>>("Default", "Mixed"), "2.5");
}

TEST_F(BindUpdaterTest, EveryBinderFindsItsDescribedValue) {
    int value = 3;
    const auto binder = Source("Described", value);
    const PropertyInfo* property = binder->ValuePropertyInfo();
    ASSERT_NE(property, nullptr);
    // Reads the value through the type description and not through the typed method, as code that
    // knows only the base binder would.
    EXPECT_TRUE(property->Get(*binder).Equals(3));
}

TEST_F(BindUpdaterTest, BindingTwiceListsABinderOnceAndABothBinderHearsItself) {
    int value = 4;
    List<int> heard;
    // One binder with both a getter and a setter, so its own broadcast comes back to it through
    // the shared key.
    auto both = MakeShared<RuntimeValueBinder<int>>(
        "Default", "Echo", DataDirection::Both, [&value] { return value; },
        [&heard](int received) { heard.Add(received); });
    both->Bind();
    both->Bind();
    DataContainer& container = DataContainer::GetContainer("Default");
    EXPECT_EQ(container.GetSources("Echo").Count(), 1);
    EXPECT_EQ(container.GetDestinations("Echo").Count(), 1);
    EXPECT_EQ(both->DataContainer(), &container);

    RunFrames(2);
    // The echo arrives once: the second frame finds the hash of 4 unchanged.
    EXPECT_EQ(heard, (List<int>{4}));

    both->UnBind();
    // Unbinding also clears the binder's link to its container, while the container itself stays
    // usable.
    EXPECT_EQ(both->DataContainer(), nullptr);
    EXPECT_TRUE(container.GetSources("Echo").IsEmpty());
}

TEST_F(BindUpdaterTest, ADestinationThatEchoesIntoASourceOfItsKeyEndsTheChain) {
    int value = 1;
    int echoes = 0;
    Source("Loop", value);
    // The callback writes the received value back into the variable that the source reads. The
    // value is the same, so the next poll sees no change and the chain ends after one echo.
    auto echo = MakeShared<RuntimeValueBinder<int>>("Default", "Loop", [&](int received) {
        echoes++;
        value = received;
    });
    echo->Bind();
    RunFrames(3);
    EXPECT_EQ(echoes, 1);
}

TEST_F(BindUpdaterTest, TheQueuesAreAppliedAtTheNextFrameStep) {
    int value = 1;
    List<int> received;
    Destination("Queued", received);

    // Bound and unbound between two frames: never polled.
    const auto brief = Source("Queued", value);
    // Bind and UnBind only queue their work, and the two requests cancel out before the next frame
    // step applies them.
    brief->UnBind();
    RunFrames(1);
    EXPECT_FALSE(BindUpdater::Ins()->UpdateSourceList.Contains(brief));

    // Unbound and bound again between two frames: still polled.
    const auto kept = Source("Queued", value);
    RunFrames(1);
    EXPECT_EQ(received, (List<int>{1}));
    // The order matters here: the later Bind has to win over the UnBind queued before it, or the 2
    // would not arrive.
    kept->UnBind();
    kept->Bind();
    value = 2;
    RunFrames(1);
    EXPECT_EQ(received, (List<int>{1, 2}));
    EXPECT_TRUE(BindUpdater::Ins()->UpdateSourceList.Contains(kept));
}

TEST_F(BindUpdaterTest, EachBinderIsPolledInTheStepThatItNames) {
    struct Step {
        UpdateType Type;
        int Polls = 0;
        Shared<RuntimeValueBinder<int>> Binder = nullptr;
    };
    Step steps[] = {{UpdateType::Frame}, {UpdateType::LateFrame}, {UpdateType::PhysicsStep}, {UpdateType::None}};
    // The loop goes by reference because the getters capture the array's own elements, which stay
    // in place until the test ends.
    for (Step& step : steps) {
        // A value that never changes is read once a poll.
        step.Binder = Corvel::BindSource<int>("Polled", [&step] {
            step.Polls++;
            return 0;
        });
        // Set after BindSource has already bound the binder. That is early enough, since no frame
        // has run and the queue has not been applied.
        step.Binder->UpdateType = step.Type;
    }
    RunFrames(3);
    EXPECT_EQ(steps[0].Polls, 3);
    EXPECT_EQ(steps[1].Polls, 3);
    // The number of physics steps in three frames depends on the step length, so only their
    // presence is checked.
    EXPECT_GT(steps[2].Polls, 0);
    EXPECT_EQ(steps[3].Polls, 0);
    EXPECT_TRUE(BindUpdater::Ins()->UpdateSourceList.Contains(steps[3].Binder)) << "queued, but never polled";
}

}  // namespace
}  // namespace Tavo::DataBinding
