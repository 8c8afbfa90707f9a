#include "framework/extension/collections/IDictionaryExtension.h"

#include <gmock/gmock.h>

#include "engine/base/value/Value.h"

namespace Tavo::Extension {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Stock = Dictionary<char, int>;

TEST(DictionaryHelpers, OnlyTheReplacingFormsOverwrite) {
    Stock stock{{'a', 0}};
    EXPECT_EQ(GetValue(stock, 'a', 5), 0);
    EXPECT_EQ(GetValue(stock, 'b', 6), 6);
    EXPECT_EQ(GetOrAdd(stock, 'b', 5), 5);
    EXPECT_EQ(GetOrAdd(stock, 'b', 7), 5);
    EXPECT_FALSE(TryAdd(stock, {'a', 9}));
    EXPECT_THROW(Add(stock, {'a', 9}), ArgumentError);
    AddRange(stock, Stock{{'a', 1}, {'c', 1}}, false);
    Merge(stock, {Stock{{'c', 2}, {'d', 2}}, Stock{{'d', 3}}});
    EXPECT_THAT(stock, ElementsAre(Pair('a', 0), Pair('b', 5), Pair('c', 2), Pair('d', 3)));
}

TEST(DictionaryHelpers, SearchesGoInInsertionOrder) {
    Stock stock{{'z', 1}, {'y', 2}, {'x', 2}};
    const auto isTwo = [](char, int count) { return count == 2; };
    EXPECT_EQ(Find(stock, isTwo)->first, 'y');
    EXPECT_FALSE(Find(stock, std::function<bool(char, int)>()));
    EXPECT_THAT(FindAll(stock, isTwo).Keys(), ElementsAre('y', 'x'));
    EXPECT_TRUE(RemoveValue(stock, 2));
    EXPECT_THAT(stock.Keys(), ElementsAre('z', 'x'));

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(Random(stock));
    EXPECT_THAT(drawn, ElementsAre(1, 2));
    EXPECT_THROW(ForEach(stock, [&](const Stock::value_type& entry) { stock.Remove(entry.first); }),
                 InvalidOperationError);
}

TEST(DictionaryHelpers, NullIsAValueButNoKey) {
    Dictionary<Value, Value> table{{"empty", Value()}, {"full", 1}};
    EXPECT_EQ(GetValue(table, "absent", 5), Value(5));
    EXPECT_EQ(GetValue(table, Value(), 5), Value(5));
    EXPECT_EQ(GetOrAdd(table, "empty", 5), Value());
    EXPECT_THROW(AddOrReplace(table, Value(), 5), ArgumentError);
    EXPECT_TRUE(RemoveValue(table, 1));
    EXPECT_EQ(table.Count(), 1);
}

}  // namespace
}  // namespace Tavo::Extension
