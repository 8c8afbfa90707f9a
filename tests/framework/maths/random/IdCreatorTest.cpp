/*
 * Checks ids that pack a timestamp counted in thousands of seconds, ten bits of instance and an
 * index into 64 bits. The fixture sets the local zone and makes the wall clock return Now, so time
 * moves only when a test changes that field.
 */
#include "framework/maths/random/IdCreator.h"

#include <set>

#include "engine/base/time/DateTime.h"
#include "engine/base/time/TimeZone.h"

namespace Tavo::Maths {
namespace {

class IdCreatorTest : public testing::Test {
protected:
    IdCreatorTest() {
        TimeZone::SetLocal("Asia/Tokyo");
        WallClock::SetSource([this] { return Now; });
    }
    // The clock's source points to this fixture, so it must be taken out before the fixture is
    // gone.
    ~IdCreatorTest() override { WallClock::SetSource({}); }

    DateTime Now{2026, 12, 28, 12, 0, 0, 0, DateTimeKind::Utc};
};

constexpr std::int64_t Low(int bits) { return (std::int64_t{1} << bits) - 1; }

TEST_F(IdCreatorTest, ComposesTimestampInstanceAndIndex) {
    IdCreator creator(5000);
    const std::int64_t first = creator.Create();
    const std::int64_t second = creator.Create();
    // 1798459200 s since 1970 in UTC, plus nine hours because the epoch is read in Tokyo, in thousands.
    EXPECT_EQ(creator.CurrentTimestamp(), 1798491);
    // Sixteen bits of index and ten of instance lie below the timestamp.
    EXPECT_EQ(first >> 26, 1798491);
    // 5000 does not fit into ten bits; 5000 - 4 * 1024 = 904 is left.
    EXPECT_EQ(first >> 16 & Low(10), 904);
    EXPECT_EQ(first & Low(16), 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_GE(first, 0);
}

TEST_F(IdCreatorTest, ANewTimestampStartsTheIndexAgain) {
    IdCreator creator(1, 8);
    creator.Create();
    creator.Create();
    // A thousand seconds is exactly one step of the timestamp.
    Now = Now.AddSeconds(1000);
    const std::int64_t id = creator.Create();
    EXPECT_EQ(id & Low(8), 0);
    EXPECT_EQ(id >> 18, 1798492);
}

TEST_F(IdCreatorTest, NeverRepeatsWhenTheClockGoesBackOrTheIndexRunsOut) {
    IdCreator creator(3, 2, 0);
    std::set<std::int64_t> made;
    std::int64_t last = -1;
    auto make = [&] {
        const std::int64_t id = creator.Create();
        EXPECT_GT(id, last);
        EXPECT_TRUE(made.insert(id).second);
        last = id;
    };
    for (int i = 0; i < 10; ++i) make();  // Four indices to a timestamp.
    Now = Now.AddDays(-3);
    for (int i = 0; i < 10; ++i) make();
    // Twenty ids at four to a timestamp fill five of them, so the last is four past the first,
    // whatever the clock says.
    EXPECT_EQ(creator.CurrentTimestamp(), 1798491 + 4);
}

TEST_F(IdCreatorTest, ClampsTheIndexWidthAndPicksAnInstanceAtRandom) {
    IdCreator wide(0, 40);
    // The width is held between 1 and 32 bits, so with the instance the timestamp starts at bit 42
    // here and at bit 11 below.
    EXPECT_EQ(wide.Create() >> 42, 1798491);
    IdCreator narrow(0, 0);
    EXPECT_EQ(narrow.Create() >> 11, 1798491);
    const std::int64_t instance = IdCreator().Create() >> 16 & Low(10);
    EXPECT_GE(instance, 0);
    EXPECT_LT(instance, 1024);
    EXPECT_EQ(&IdCreator::Default(), &IdCreator::Default());
}

}  // namespace
}  // namespace Tavo::Maths
