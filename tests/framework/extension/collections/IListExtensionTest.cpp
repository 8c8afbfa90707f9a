#include "framework/extension/collections/IListExtension.h"

#include <gmock/gmock.h>

#include "framework/extension/collections/HashSetExtension.h"
#include "framework/extension/collections/ICollectionExtension.h"
#include "framework/extension/collections/ListExtension.h"

namespace Tavo::Extension {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

bool IsEven(int number) { return number % 2 == 0; }
List<char> Letters(std::string_view text) { return {text.begin(), text.end()}; }

TEST(ListSearch, FindsFromEitherEndAndFallsBackOnTheDefault) {
    const List<int> list{1, 2, 3, 4, 5};
    EXPECT_THAT((List<int>{First(list), Last(list), First(list, IsEven), Last(list, IsEven), IndexOf(list, IsEven)}),
                ElementsAre(1, 5, 2, 4, 1));
    EXPECT_THAT((List<int>{First(List<int>{}), Last(List<int>{}), Before(list, 1), After(list, 5), After(list, 9),
                           Before(list, 9), TryGetValue(list, 9)}),
                testing::Each(0));
    EXPECT_THAT((List<int>{Before(list, 3), After(list, 3), TryGetValue(list, 3)}), ElementsAre(2, 4, 3));
    EXPECT_THAT(First(list, 2), ElementsAre(1, 2));
    EXPECT_THAT(Last(list, 3, IsEven), ElementsAre(4, 2));
    EXPECT_THAT(Last(list, 0), ElementsAre());
    EXPECT_THROW(Find(list, std::function<bool(int)>()), NullReferenceError);
}

TEST(ListWalk, ReadsTheCountOnce) {
    List<int> list{1, 2};
    ForEach(list, [&](int item) { list.Add(item * 10); });
    EXPECT_THAT(list, ElementsAre(1, 2, 10, 20));
    ForEachReverse(list, IsEven, [&](int item) { list.Remove(item); });
    EXPECT_THAT(ForEach(list, std::function<void(int)>()), ElementsAre(1));
    list.Add(2);
    EXPECT_THROW(ForEach(list, [&](int item) { list.Remove(item); }), OutOfRangeError);
}

TEST(ListEdit, UniqueAddsReportInOppositeSenses) {
    auto list = Letters("ad");
    EXPECT_EQ(InsertRangeUnique(list, 1, Letters("bacb")), 2);
    EXPECT_TRUE(AddUnique(list, 'e'));
    EXPECT_FALSE(ICollectionExtension::AddUnique(list, 'y'));
    EXPECT_EQ(ICollectionExtension::AddRangeUnique(list, Letters("xyx")), 2);
    EXPECT_EQ(list, Letters("abcdeyx"));

    Set<char> set{'a'};
    AddRange(set, Letters("bab"));
    EXPECT_THAT(set, ElementsAre('a', 'b'));
}

TEST(ListEdit, AMovePastEitherEndIsRefused) {
    const std::tuple<bool, char, int, const char*> cases[] = {{true, 'c', 2, "cabd"},  {true, 'b', 2, "abcd"},
                                                              {false, 'b', 2, "acdb"}, {false, 'c', 2, "abcd"},
                                                              {true, 'b', -1, "abcd"}, {false, 'z', 1, "abcd"}};
    for (auto [up, item, step, after] : cases) {
        auto list = Letters("abcd");
        EXPECT_EQ(up ? MoveUp(list, item, step) : MoveDown(list, item, step), after != std::string("abcd"));
        EXPECT_EQ(list, Letters(after));
    }
}

TEST(ListEdit, RepeatsGoFromEitherEnd) {
    const std::tuple<std::string, bool, std::string> cases[] = {{"aaab", true, "ab"},  {"aaab", false, "b"},
                                                                {"aba", false, "aba"}, {"aa", true, "a"},
                                                                {"aa", false, ""},     {"", true, ""}};
    for (auto [before, persistOne, after] : cases) {
        EXPECT_EQ(RemoveStartRepeat(Letters(before), persistOne), Letters(after));
        EXPECT_EQ(RemoveEndRepeat(List<char>(before.rbegin(), before.rend()), persistOne),
                  List<char>(after.rbegin(), after.rend()));
    }
    EXPECT_EQ(SwitchPos(Distinct(Letters("abacb")), 0, 2), Letters("cba"));
}

TEST(ListEdit, GetAndRemoveTakesAValueOrAPosition) {
    List<std::string> list{"a", "b", "c"};
    EXPECT_EQ(GetAndRemove(list, 5) + GetAndRemove(list, "z"), "");
    EXPECT_EQ(GetAndRemove(list, "b"), "b");
    EXPECT_EQ(GetAndRemove(list, 1), "c");
    EXPECT_THROW(GetAndRemove(list, -1), OutOfRangeError);
    EXPECT_THAT(list, ElementsAre("a"));
}

TEST(ListRank, TheFirstOfEqualKeysWins) {
    const List<int> list{25, 51, 52, 13, 14};
    const auto tens = [](int item) { return item / 10; };
    EXPECT_THAT((List<int>{Max(list, tens), Min(list, tens), Max(list), Min(List<int>{})}), ElementsAre(51, 13, 52, 0));
    EXPECT_THAT(Min(list, 3), ElementsAre(13, 14, 25));
    EXPECT_THAT(Max(list, std::negate{}, 2), ElementsAre(13, 14));
    EXPECT_THAT(Max(List<int>{}, 2), ElementsAre());
    EXPECT_THROW(Min(list, 6), OutOfRangeError);

    EXPECT_EQ(ToDictionary(list, std::negate{}, tens)[-51], 5);
    EXPECT_THROW(ToDictionary(list, tens), ArgumentError);
}

TEST(ListRandom, AnItemsChanceIsItsShareOfTheWeights) {
    RandomSource::SetGlobalSeed(1);
    const List<int> weights{0, 2, 3, 0, 5};
    std::map<int, int> whole, fractional;
    for (int i = 0; i < 10000; ++i) {
        ++whole[Random(weights, [](int weight) { return weight; })];
        ++fractional[Random(weights, [](int weight) { return weight * 0.1f; })];
    }
    for (auto* counts : {&whole, &fractional}) {
        EXPECT_FALSE(counts->contains(0));
        for (int weight : {2, 3, 5}) EXPECT_NEAR((*counts)[weight], weight * 1000, 200);
    }
    EXPECT_EQ(Random(Letters("ab"), [](char) { return 0; }), 'a');
    EXPECT_EQ(Random(Letters("ab"), [](char) { return 0.0f; }), 'a');
    EXPECT_EQ(Random(List<int>{1, 4, 3}, IsEven), 4);
    EXPECT_EQ(Random(List<int>{1, 3}, IsEven), 0);
}

TEST(ListRandom, SeveralDrawsStopWhenNothingNewIsLeft) {
    EXPECT_THAT(Random(Letters("aab"), 3), UnorderedElementsAre('a', 'b'));
    EXPECT_THAT(Random(Letters("aa"), 2, true), ElementsAre('a', 'a'));
    EXPECT_THROW(Random(Letters("ab"), 3), OutOfRangeError);
    EXPECT_THAT(Random(List<int>{0, 1, 7, 7}, std::identity{}, 5), UnorderedElementsAre(1, 7));
}

TEST(ListRandom, AShuffleKeepsEveryItem) {
    const auto letters = Letters("abcdefghijklmnopqrstuvwxyz");
    auto shuffled = RandSort(List(letters));
    EXPECT_NE(shuffled, letters);
    EXPECT_EQ(SortAsc(shuffled), letters);
}

}  // namespace
}  // namespace Tavo::Extension
