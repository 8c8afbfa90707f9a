/*
 * Checks helpers that take a value first and pass it on, so that loops, branches, switches and
 * validations nest in one expression. The inner call finishes before the outer one begins, which
 * fixes the order of the expected results.
 */
#include "framework/extension/flow/ChainStyleExtension.h"

#include <gmock/gmock.h>

#include "framework/extension/flow/ValidateExtension.h"

namespace Tavo::Extension {
namespace {

using testing::ElementsAre;

TEST(ChainStyle, LoopsAndBranchesHandTheTargetOn) {
    const auto append = [](int index, std::string& text) { text += std::to_string(index); };
    // The innermost loop adds "01", the next "234" and the outermost, with step 2, "024", since
    // the end is exclusive.
    EXPECT_EQ(For(For(For(std::string(), 2, append), 2, 5, append), 0, 5, 2, append), "01234024");
    EXPECT_THROW(For(std::string(), 0, 5, 0, append), ArgumentError);

    const auto never = [] { return false; };
    const auto grow = [](int& number) { ++number; };
    EXPECT_EQ(While(0, never, grow), 0);
    EXPECT_EQ(DoWhile(0, never, grow, grow), 2);
    EXPECT_EQ(While(
                  0, [](int number) { return number < 3; }, grow),
              3);
    EXPECT_EQ(If(
                  0, never, [] { FAIL(); }, grow),
              1);

    // A callback that takes the answer runs even when it is false, adding 0 and then 7 + 0; the
    // one without it is skipped.
    List<int> seen;
    If(7, never, [&](int target) { seen.Add(target); });
    If(7, never, [&](bool answer) { seen.Add(answer); });
    If(7, never, [&](int target, bool answer) { seen.Add(target + answer); });
    EXPECT_THAT(seen, ElementsAre(0, 7));
}

TEST(ChainStyle, OnlyABreakingMatchEndsASwitch) {
    const auto run = [](int value, bool breaks) {
        std::string ran;
        const auto start = Switch<char>(value, [&](char other) { ran += other; });
        // Without a break, 2 matches 'a', fails the test for more than 5 and still reaches the
        // default, giving "ad".
        Default(Case(
                    Case(start, 2, 'a', breaks), [](int tested) { return tested > 5; }, 'b'),
                'd');
        return ran;
    };
    EXPECT_THAT((List<std::string>{run(2, true), run(2, false), run(6, true), run(0, true)}),
                ElementsAre("a", "ad", "b", "d"));
}

TEST(Validate, CollectsEveryFailureInOrder) {
    const auto above = [](int limit) { return [limit](int number) { return number > limit; }; };
    auto result = Validate(Validate(3, above(5), "small"), above(1), "tiny");
    // Validating a result again extends that same object instead of making a new one.
    EXPECT_EQ(&Validate(result, above(9), "not huge"), &result);
    EXPECT_THAT(result.ErrorsArray(), ElementsAre("small", "not huge"));
}

}  // namespace
}  // namespace Tavo::Extension
