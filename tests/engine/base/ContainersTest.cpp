/*
 * Checks how the containers report bad access and what happens when they change while a loop or
 * iterator is still using them.
 */
#include <gmock/gmock.h>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/containers/Set.h"

using namespace Tavo;
using testing::ElementsAre;

TEST(List, BadIndicesThrow) {
    List<std::string> list{"a", "b"};
    for (int index : {-1, 2}) {
        EXPECT_THROW(list[index], OutOfRangeError);
        EXPECT_THROW(list.RemoveAt(index), OutOfRangeError);
    }
    EXPECT_THROW(list.Insert(3, "c"), OutOfRangeError);
    EXPECT_THROW(list.RemoveRange(1, 2), OutOfRangeError);
    EXPECT_THROW(List<int>().Back(), OutOfRangeError);
}

TEST(List, MayGrowUnderALoopAndThrowsWhenItShrinks) {
    List<int> list{1, 2};
    // The loop ends where the list ended at its start, so the added 10 and 20 are not visited.
    for (int item : list) list.Add(item * 10);
    EXPECT_THAT(list, ElementsAre(1, 2, 10, 20));
    // Removing 1 and then 10 leaves 2 and 20, so the third step asks for index 2 of two items.
    EXPECT_THROW(for (int item : list) list.Remove(item), OutOfRangeError);
}

TEST(Dictionary, KeepsInsertionOrderThroughRemovalsAndGrowth) {
    Dictionary<int, int> squares;
    for (int i = 100; i > 0; --i) {
        squares.Add(i, i * i);
        // Each pass drops the key added before it, except at multiples of 25. So 76, 51, 26 and 1
        // stay, and 100 goes when i is 99.
        if (i % 25 != 0) squares.Remove(i + 1);
    }
    squares.Set(76, -1);
    // A removed key that is added again goes to the end.
    squares.Add(100, 0);
    EXPECT_THAT(squares.Keys(), ElementsAre(76, 51, 26, 1, 100));
    EXPECT_EQ(squares[51], 2601);
    EXPECT_EQ(squares[76], -1);
    EXPECT_THROW(squares[2], MissingKeyError);
    EXPECT_THROW(squares.Add(1, 1), ArgumentError);
}

TEST(Set, ItemsMayBeRemovedWhileItIsWalked) {
    Set<std::string> names{"a", "b", "c", "d"};
    std::string seen;
    for (std::string name : names) {
        seen += name;
        names.Remove(name);
        // Removes an item the walk has not reached yet, so "c" must be skipped.
        names.Remove("c");
    }
    EXPECT_EQ(seen, "abd");
    EXPECT_TRUE(names.IsEmpty());
}

TEST(Set, AnIteratorThrowsRatherThanReadARemovedItem) {
    Set<int> numbers{1, 2, 3};
    const auto first = numbers.begin();
    const auto last = std::next(numbers.begin(), 2);
    numbers.Remove(1);
    EXPECT_THROW(*first, InvalidOperationError);
    numbers.Remove(3);  // The table shrinks, and `last` lies past its end.
    EXPECT_THROW(*last, InvalidOperationError);
    EXPECT_EQ(*numbers.begin(), 2);
}
