/*
 * Checks the weak and callable handles of the object system, Ref, Delegate and Multicast, along
 * with the logger's markup. Counter serves as the shared target, and its Total shows which calls
 * reached it.
 */
#include <gmock/gmock.h>

#include "engine/base/Logger.h"
#include "engine/base/object/Multicast.h"
#include "engine/base/value/Value.h"

using namespace Tavo;

namespace {

struct Counter : Object {
    int Total = 0;
    void Add(int amount) { Total += amount; }
    void Subtract(int amount) { Total -= amount; }
};

}  // namespace

TEST(Ref, ReadsAsNullOnceItsTargetIsGoneEvenIfTheSlotIsReused) {
    auto first = MakeShared<Counter>();
    const Ref<Counter> ref = first;
    // Taken while the target lives, so that two expired handles of different types can be compared
    // below.
    const Ref<Object> key = ref;
    first = nullptr;

    const auto second = MakeShared<Counter>();
    const Ref<Counter> other = second;
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->Add(1), NullReferenceError);
    EXPECT_THROW(first->Add(1), NullReferenceError);
    EXPECT_TRUE(ref == key);
    // The new Counter may sit where the old one was, yet the old handle must not match it.
    EXPECT_TRUE(ref != other);
    EXPECT_TRUE(other == second.Get());
}

TEST(Delegate, ComparesByObjectAndMethod) {
    Counter a, b;
    using Adder = Delegate<void(int)>;
    EXPECT_TRUE(Adder(&a, &Counter::Add) == Adder(&a, &Counter::Add));
    EXPECT_FALSE(Adder(&a, &Counter::Add) == Adder(&b, &Counter::Add));
    EXPECT_FALSE(Adder(&a, &Counter::Add) == Adder(&a, &Counter::Subtract));

    const auto lambda = [](int) {};
    const Adder once = lambda;
    // Copies of one delegate are equal, but wrapping the same lambda twice gives two different
    // ones.
    EXPECT_TRUE(once == Adder(once));
    EXPECT_FALSE(once == Adder(lambda));
    EXPECT_THROW(Adder()(1), NullReferenceError);
}

TEST(Multicast, InvokesASnapshotAndSkipsExpiredTargets) {
    Counter kept;
    auto doomed = MakeShared<Counter>();
    Multicast<void(int)> event;
    // Runs first and changes the event in mid-call. The first call still reaches `kept` from the
    // snapshot but skips the destroyed target; the second finds neither, so Total stays 5.
    event += [&](int) {
        event -= {&kept, &Counter::Add};
        doomed = nullptr;
    };
    event += {&kept, &Counter::Add};
    event += {doomed.Get(), &Counter::Add};

    event(5);
    event(7);
    EXPECT_EQ(kept.Total, 5);
}

TEST(Logger, ShowsColourMarkupOnATerminalAndStripsItOtherwise) {
    // Only the colour tags are markup here; the lone < and the <i> must pass through.
    const std::string message = "<color=#ff8000ff>[Train]</color> 1 < 2 <i>";
    EXPECT_EQ(Logger::RenderMarkup(message, false), "[Train] 1 < 2 <i>");
    EXPECT_EQ(Logger::RenderMarkup(message, true), "\033[38;2;255;128;0m[Train]\033[39m 1 < 2 <i>");
}
