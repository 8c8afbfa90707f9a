#include "framework/extension/collections/IEnumerableExtension.h"

#include <gmock/gmock.h>

namespace Tavo::Extension::IEnumerableExtension {
namespace {

using testing::ElementsAre;

TEST(Sequence, EndsAreTakenInSourceOrder) {
    const Set<int> source = ToHashSet(std::array{1, 2, 1, 3});
    EXPECT_THAT(First(source, 2), ElementsAre(1, 2));
    EXPECT_THAT(Last(source, 2), ElementsAre(2, 3));
    EXPECT_THAT(Last(source, 5), ElementsAre(1, 2, 3));
    EXPECT_TRUE(IsEmpty(First(source, 0)) && IsEmpty(Last(source, -1)) && IsEmpty(std::string()));
    EXPECT_EQ(First(source) + Last(source), 4);
    EXPECT_EQ(Has(source, [](int item) { return item > 1; }), 2);
    EXPECT_FALSE(Any(source, [](int item) { return item > 3; }));

    int sum = 0;
    ForEach(
        source, [](int item) { return item != 2; }, [&](int item) { sum += item; });
    EXPECT_EQ(sum, 4);
}

TEST(Sequence, RankingSkipsNullItems) {
    const int three = 3, one = 1, another = 1;
    const std::vector<const int*> source{nullptr, &three, &one, &another};
    const auto pointee = [](const int* item) { return *item; };
    int key = -1;
    EXPECT_EQ(Min(source, pointee, key), &one);
    EXPECT_EQ(key, 1);
    EXPECT_EQ(Max(source, pointee), &three);
    EXPECT_EQ(Max(std::vector<const int*>{}, pointee, key), nullptr);
    EXPECT_EQ(key, 0);
}

TEST(Sequence, SelectRunsOncePerItemAndWalk) {
    int calls = 0;
    const auto evenOnly = [&](int item) { return ++calls, item % 2 ? std::nullopt : std::optional(item); };
    const auto selected = Select(List<int>{1, 2, 3, 4}, evenOnly, false);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(ToList(selected), ElementsAre(2, 4));
    EXPECT_THAT(ToArray(selected), ElementsAre(2, 4));
    EXPECT_EQ(calls, 8);
    EXPECT_THAT(ToList(Select(List<int>{1, 2}, evenOnly)), ElementsAre(std::nullopt, 2));
}

}  // namespace
}  // namespace Tavo::Extension::IEnumerableExtension
