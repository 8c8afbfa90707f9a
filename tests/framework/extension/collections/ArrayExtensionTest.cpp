#include "framework/extension/collections/ArrayExtension.h"

#include <gmock/gmock.h>

#include "framework/extension/collections/ArrayListExtension.h"

namespace Tavo::Extension {
namespace {

using testing::ElementsAre;

TEST(Array, BlocksAreCutShortOrPadded) {
    using ArrayExtension::BlockCopy;
    using IEnumerableExtension::ToList;
    const std::array numbers{1, 2, 3, 4, 5};
    EXPECT_THAT(BlockCopy(numbers, 3, 4), ElementsAre(4, 5));
    EXPECT_THAT(BlockCopy(numbers, 3, 4, true), ElementsAre(4, 5, 0, 0));
    EXPECT_THAT(ToList(BlockCopy(numbers, 3)), ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5)));
    const auto ofTemporary = BlockCopy(std::vector{1, 2, 3}, 2, true);
    EXPECT_THAT(ToList(ofTemporary), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 0)));
    EXPECT_THROW(BlockCopy(numbers, 6, 1), OutOfRangeError);
    EXPECT_THROW(BlockCopy(numbers, 0), ArgumentError);
}

TEST(Array, ChunksFollowAListThatChangesAfterTheCall) {
    using ArrayExtension::BlockCopy;
    using IEnumerableExtension::ToList;
    List<int> numbers{1, 2, 3};
    const auto chunks = BlockCopy(numbers, 2, true);
    numbers.AddRange(std::array{4, 5});
    EXPECT_THAT(ToList(chunks), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5, 0)));
    numbers.RemoveAt(4);
    EXPECT_THAT(ToList(chunks), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
    numbers.Clear();
    EXPECT_THAT(ToList(chunks), ElementsAre());
}

TEST(Array, IndicesAreCheckedInEachDimension) {
    const int grid[2][3] = {};
    EXPECT_FALSE(ArrayExtension::WithinIndex(grid, 2) || ArrayExtension::WithinIndex(grid, -1));
    EXPECT_TRUE(ArrayExtension::WithinIndex(grid, 2, 1));
    EXPECT_THROW(ArrayExtension::WithinIndex(grid, 0, 2), OutOfRangeError);

    auto numbers = ArrayExtension::CombineArray(std::array{1, 2}, List<int>{3, 4});
    EXPECT_THAT(ArrayExtension::Find(numbers, [](int item) { return item % 2 == 0; }), ElementsAre(2, 4));
    EXPECT_THAT(ArrayExtension::ClearAt(ArrayExtension::ClearAt(numbers, 5), 1), ElementsAre(1, 0, 3, 4));
    EXPECT_THROW(ArrayExtension::SwitchPos(numbers, 0, 4), OutOfRangeError);
    EXPECT_THAT(ArrayExtension::RandSort(ArrayExtension::ClearAll(numbers)), testing::Each(0));
}

TEST(Array, SearchesWalkPastNullItems) {
    const auto boxed = ArrayExtension::CombineArray(std::array{Value()}, ArrayExtension::AsObjects(std::array{7}));
    EXPECT_TRUE(ArrayExtension::Contains(boxed, 7));
    EXPECT_EQ(ArrayExtension::IndexOf(boxed, 8), -1);
}

TEST(ArrayList, TypedFormsUnboxExactly) {
    ArrayList list{Value(), 3};
    EXPECT_EQ(ArrayListExtension::First<int>(list), 0);
    EXPECT_EQ(ArrayListExtension::Last<int>(list), 3);
    EXPECT_THROW(ArrayListExtension::Last<std::string>(list), InvalidCastError);
    EXPECT_EQ(ArrayListExtension::Random(ArrayList{}), Value());

    list = {1, 3, 2};
    ArrayListExtension::SortDesc(ArrayListExtension::RandSort(list), [](const Value& item) { return item.As<int>(); });
    EXPECT_EQ(list, (ArrayList{3, 2, 1}));
}

}  // namespace
}  // namespace Tavo::Extension
