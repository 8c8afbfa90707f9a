#include <numeric>

#include <gmock/gmock.h>

#include "framework/extension/collections/ArrayExtension.h"
#include "framework/extension/collections/ListExtension.h"

namespace Tavo::Extension {
namespace {

using testing::ElementsAre;

struct Job {
    int Priority;
    std::string Name;
    bool operator==(const Job&) const = default;
};

const List<Job> Jobs{{1, "b"}, {2, "c"}, {1, "a"}};

std::string Names(const List<Job>& jobs) {
    std::string names;
    for (const Job& job : jobs) names += job.Name;
    return names;
}

TEST(Sorting, LaterKeysBreakTiesInEachDirection) {
    const auto urgentFirst = [](const Job& job) { return std::pair{job.Priority, SortMode::Desc}; };
    const auto byName = [](const Job& job) { return std::pair{job.Name, SortMode::Asc}; };
    EXPECT_EQ(Names(SortAsc(List(Jobs), &Job::Priority, &Job::Name)), "abc");
    EXPECT_EQ(Names(SortDesc(List(Jobs), &Job::Priority, &Job::Name)), "cba");
    EXPECT_EQ(Names(Sort(List(Jobs), urgentFirst, byName)), "cab");
    EXPECT_EQ(Names(ArrayExtension::Sort(List(Jobs), urgentFirst, byName)), "cab");
    EXPECT_EQ(GetAscComparer<Job>({&Job::Priority}).Compare(Jobs[0], Jobs[2]), 0);
}

TEST(Sorting, ARangeLeavesTheRestAlone) {
    std::array numbers{9, 8, 5, 7, 6, 0};
    EXPECT_EQ(&ArrayExtension::SortAsc(numbers, 2, 3), &numbers);
    EXPECT_THAT(numbers, ElementsAre(9, 8, 5, 6, 7, 0));
    EXPECT_THAT(ArrayExtension::SortDesc(numbers), ElementsAre(9, 8, 7, 6, 5, 0));
    EXPECT_THROW(ArrayExtension::SortAsc(numbers, 4, 3), OutOfRangeError);
    EXPECT_THROW(ArrayExtension::Sort(std::vector<int>{}, Comparison<int>{}), ArgumentError);
}

TEST(Sorting, AFailingComparisonLosesNoItem) {
    List<Job> jobs = Jobs;
    EXPECT_THROW(SortAsc(jobs, List<KeyGetter<Job>>{}), OutOfRangeError);
    EXPECT_THROW(SortAsc(jobs, [](const Job&) { return std::optional<int>(); }), NullReferenceError);
    EXPECT_EQ(jobs, Jobs);
}

TEST(Sorting, KeysThatBreakTheOrderStillGiveAPermutation) {
    std::vector<int> numbers(500);
    std::iota(numbers.begin(), numbers.end(), 0);
    RandomSource source(3);
    auto scrambled = ArrayExtension::SortAsc(std::vector(numbers), [&](int) { return source.Next(); });
    EXPECT_NE(scrambled, numbers);
    EXPECT_EQ(ArrayExtension::SortAsc(scrambled), numbers);
    EXPECT_THAT(SortAsc(List<float>{2, NAN, 1}), ElementsAre(testing::IsNan(), 1, 2));
}

TEST(Comparable, BoundsAreExcludedUnlessAskedFor) {
    EXPECT_TRUE(Between(3, 1, 5));
    EXPECT_FALSE(Between(1, 1, 5) || Between(5, 1, 5) || Between(5, 1, 5, true, false));
    EXPECT_TRUE(Between(1, 1, 5, true, false) && Between(5, 1, 5, false, true));
    EXPECT_TRUE(LessOrEqual(2, 2) && GreaterOrEqual(2, 2) && !LessThan(2, 2) && !GreaterThan(2, 2));
    EXPECT_THAT((std::array{Clamp(0, 1, 5), Clamp(9, 1, 5), Clamp(9, 5, 1)}), ElementsAre(1, 5, 1));
    EXPECT_THROW(LessThan(std::optional<int>(), 1), ArgumentError);
}

}  // namespace
}  // namespace Tavo::Extension
