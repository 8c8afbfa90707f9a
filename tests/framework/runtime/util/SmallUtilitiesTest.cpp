/*
 * Tests small helpers that do not depend on each other: counted loops, comparers built from a key,
 * a guard that raises and lowers a flag, and component requirements declared on script types. The
 * loop and guard tests let callbacks record each call, so that one expected list or string fixes
 * both the number of calls and their order.
 */
#include <unordered_set>

#include <gmock/gmock.h>

#include "engine/scene/Script.h"
#include "framework/runtime/simplify/Loop.h"
#include "framework/runtime/simplify/Modify.h"
#include "framework/runtime/util/AutoCancelLock.h"
#include "framework/runtime/util/CompareUtil.h"
#include "framework/runtime/util/RequireComponents.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Util {
namespace {

using testing::ElementsAre;

TEST(Loop, CountsInclusivelyAndEndsAtTheLargestInt) {
    namespace Loop = Simplify::Loop;
    List<int> seen;
    const auto note = [&](int i) { seen.Add(i); };
    Loop::For(INT_MIN, note);
    Loop::For(1, 10, 3, note);
    Loop::For(INT_MAX, INT_MAX, note);
    // Do runs the body before it asks, and hands the condition the number of runs so far: 0 and 1
    // are noted, then 2 < 2 ends it.
    Loop::Do([](int runs) { return runs < 2; }, note);
    Loop::While([] { return false; }, note);
    Loop::Foreach(note, List<int>{8}, std::array{9});
    EXPECT_THAT(seen, ElementsAre(1, 4, 7, 10, INT_MAX, 0, 1, 8, 9));
    EXPECT_THROW(Loop::For(1, 1, 0, note), ArgumentError);

    Simplify::Modify::ModifyPropertyValue(&List<int>::Resize, seen, 1);
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST(CompareUtil, ComparersServeTheStandardAlgorithmsAndContainers) {
    const auto length = [](const std::string& text) { return text.size(); };
    std::vector<std::string> words{"wheat", "rye", "oat", "corn"};
    std::stable_sort(words.begin(), words.end(), CompareUtil<std::string>::CreateComparer(length));
    EXPECT_THAT(words, ElementsAre("rye", "oat", "corn", "wheat"));
    const auto sameLength = CompareUtil<std::string>::CreateEqualityComparer(length);
    using Equality = std::remove_const_t<decltype(sameLength)>;
    // One object serves as both hash and equality. "rye" and "oat" share the length 3, so the four
    // words leave three entries.
    EXPECT_EQ(
        (std::unordered_set<std::string, Equality, Equality>(words.begin(), words.end(), 4, sameLength, sameLength)
             .size()),
        3u);
}

TEST(AutoCancelLock, LowersTheFlagOnEveryWayOutAndThenReports) {
    std::string log;
    const auto setter = [&](bool isRaised) { log += isRaised ? '+' : '-'; };
    const auto failInside = [&] {
        const Security::AutoCancelLock guard(setter, [&] { log += '!'; });
        throw FormatError();
    };
    EXPECT_THROW(failInside(), FormatError);
    Security::AutoCancelLock(setter).Dispose();
    // The throw gives "+-!": raised, lowered, then reported while the exception unwinds. Dispose
    // lowers the flag at once, and the destructor that follows adds no second "-".
    EXPECT_EQ(log, "+-!+-");
}

class Wheel : public Script {};
class Boiler : public Script {};
class Train : public Script {
public:
    static void Describe(TypeBuilder<Train>& type) {
        type.Base<Script>()
            .Attribute(RequireComponents{&TypeOf<Wheel>(), &TypeOf<Boiler>()})
            .Attribute(RequireOneOfComponents{&TypeOf<Wheel>(), &TypeOf<Boiler>()});
    }
};
class Express : public Train {};

using Requirements = Testing::EngineTest;

TEST_F(Requirements, AreInheritedAndListedInOrderOfPreference) {
    const auto object = Spawn<Boiler>()->GetSceneObject();
    EXPECT_FALSE(RequireComponents::Check(TypeOf<Express>(), object));
    EXPECT_TRUE(RequireOneOfComponents::Check(TypeOf<Express>(), object));
    const auto wheel = object->AddComponent<Wheel>();
    EXPECT_TRUE(RequireComponents::Check(TypeOf<Express>(), object));
    // Boiler was there first, but the attribute lists Wheel first, and the order of the list
    // decides.
    EXPECT_EQ(RequireOneOfComponents::Find(TypeOf<Express>(), object), wheel);
    // Wheel declares no requirements, which counts as an error and not as a pass.
    EXPECT_THROW(RequireComponents::Check(TypeOf<Wheel>(), object), ArgumentError);
}

}  // namespace
}  // namespace Tavo::Util
