#include <climits>

#include "engine/base/time/TimeZone.h"
#include "engine/platform/store/KeyValueStore.h"
#include "framework/data/json/JsonMapper.h"
#include "framework/data/saved/SavedScalar.h"
#include "framework/data/saved/sDictionary.h"
#include "framework/data/saved/sList.h"
#include "framework/data/saved/sObject.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Data::Persistent {
namespace {

using SavedValues = Testing::EngineTest;

std::string Stored(const std::string& key) { return KeyValueStore::GetString("Furrow." + key, "absent"); }

TEST_F(SavedValues, ASetWritesThroughAndAReadIsCached) {
    sInt a("Level", 1), b("Level", 5);
    EXPECT_EQ(a.Value(), 1);
    EXPECT_EQ(b.Value(), 5);
    EXPECT_EQ(Stored("Level"), "absent");

    a.SetValue(6);
    EXPECT_EQ(Stored("Level"), "6");
    EXPECT_EQ(b.Value(), 5);
    b.SetValue(7);
    EXPECT_EQ(b.Value(), 7);
    EXPECT_EQ(Json::JsonMapper::ToJson(a), R"({"Key":"Level"})");
}

TEST_F(SavedValues, CallbacksAreSharedByTypeAndKeyAndEndWithTheirOwner) {
    List<int> heard;
    auto owner = MakeShared<Object>();
    sInt a("Key"), b("Key");
    a.OnChangeValue() += {owner.Get(), [&](int value) { heard.Add(value); }};
    sInt::GetCallback("Key") += [&](int) { heard.Add(-1); };

    b.SetValue(3);
    b.SetValue(3);
    ++b;
    sLong("Key").SetValue(9);
    sInt("Other").SetValue(9);
    owner = nullptr;
    b.SetValue(8);
    EXPECT_EQ(heard, (List<int>{3, 3, 4}));
}

TEST_F(SavedValues, ArithmeticWrapsAndStoresNothing) {
    sDecimal coin("Coin", 10);
    coin.SetValue(coin + Decimal::Parse("5.50"));
    EXPECT_EQ(coin - 1, Decimal::Parse("14.5"));
    EXPECT_TRUE(coin > Decimal(15));
    EXPECT_EQ(Stored("Coin"), "15.50");

    sInt count("Count", INT_MAX);
    EXPECT_EQ(count / 0, 0);
    EXPECT_EQ(count * 0.5f, 1073741824.0f);
    EXPECT_EQ((++count).Value(), INT_MIN);
}

TEST_F(SavedValues, CompareAndConvertAsTheirPlainValue) {
    const sFloat tenth("Tenth", 0.1f);
    EXPECT_FALSE(tenth.Equals(0.1000001f));
    EXPECT_TRUE(tenth.Equals(Security::cFloat(0.1000001f)));
    EXPECT_FALSE(sBool("Flag").Equals(Security::cBool()));
    EXPECT_THROW(tenth.Equals(Value(0.1f)), InvalidCastError);
    const Security::cInt scrambled = sInt("Seven", 7);
    EXPECT_TRUE(sInt("Seven", 7) == scrambled && sString("Name", "x") == "x");

    EXPECT_EQ(sDecimal("Half", Decimal::Parse("2.5")).ToInt32(), 2);
    EXPECT_THROW(sBool("Flag", true).ToChar(), InvalidCastError);
    EXPECT_THROW(sInt("Big", 300).ToByte(), OverflowError);
    EXPECT_EQ(sString("Name").ToInt32(), 0);
    EXPECT_EQ(sLong("Long").GetTypeCode(), TypeCode::Int64);
}

TEST_F(SavedValues, ADateIsACountOnTheLocalClock) {
    TimeZone::SetLocal("Asia/Tokyo");
    const DateTime date(2023, 11, 15, 7, 13, 20);  // 1,700,000,000 s, nine hours ahead of UTC.
    sDateTime exit("Exit");
    EXPECT_EQ(exit.DateTimeValue(), DateTime::MinValue());
    exit.SetDateTimeValue(date.AddTicks(9999).WithKind(DateTimeKind::Utc));
    EXPECT_EQ(Stored("Exit"), "1700000000000");
    EXPECT_EQ(exit.ToString(), "11/15/2023 07:13:20");

    exit.SetValue(1'700'000'000);
    EXPECT_EQ(exit.ToType(TypeOf<DateTime>()), Value(date));
    EXPECT_THROW(exit.ToDateTime(), InvalidCastError);
    EXPECT_THROW(exit.ToInt64(), InvalidCastError);
}

struct Slot : sObjectOf<Slot> {
    explicit Slot(std::string key = {}) : sObjectOf(std::move(key)) {}
};

TEST_F(SavedValues, ARecordStoresItselfWithItsKey) {
    EXPECT_FALSE(Slot::Load("Slot"));
    Slot("Slot").Save();
    EXPECT_EQ(Stored("Slot"), R"({"Key":"Slot"})");
    EXPECT_EQ(Slot::Load("Slot")->Key(), "Slot");
}

TEST_F(SavedValues, EachChangeOfAListIsStored) {
    auto list = sList<int>::Load("List");
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { list.Remove(1); }, "[]"},
        {[&] { list.Add(5); }, "[5]"},
        {[&] {
             list.AddRange({1, 4});
         },
         "[5,1,4]"},
        {[&] { list.InsertRange(1, list); }, "[5,5,1,4,1,4]"},
        {[&] { list.Set(0, 9); }, "[9,5,1,4,1,4]"},
        {[&] { list.RemoveAll([](int item) { return item == 4; }); }, "[9,5,1,1]"},
        {[&] { list.Reverse(0, 3); }, "[1,5,9,1]"},
        {[&] { list.Sort(); }, "[1,1,5,9]"},
        {[&] { list.RemoveAt(0); }, "[1,5,9]"},
        {[&] { EXPECT_THROW(list.Insert(7, 0), OutOfRangeError); }, "[1,5,9]"},
    };
    for (const auto& [change, stored] : steps) {
        change();
        EXPECT_EQ(Stored("List"), stored);
    }

    auto loaded = sList<int>::Load("List");
    EXPECT_EQ(loaded[2], 9);
    loaded.Clear();
    EXPECT_EQ(Stored("List"), "[]");
}

TEST_F(SavedValues, EachChangeOfADictionaryIsStored) {
    sDictionary<std::string, int> stock("Stock");
    stock.Set("Hay", 1);
    stock.Add("Count", 2);
    EXPECT_EQ(Stored("Stock"), R"({"Hay":1,"Count":2})");
    decltype(stock)::Load("Stock").Remove("Hay");
    EXPECT_EQ(Stored("Stock"), R"({"Count":2})");
}

}  // namespace
}  // namespace Tavo::Data::Persistent
