/*
 * Checks the JSON nodes: parsing and writing, reading values strictly or with a fallback, changing
 * objects, walking paths and building arrays from values. Much of it concerns borderline input,
 * where the answer may be an exception, nothing, a fallback or a None token.
 */
#include <gmock/gmock.h>

#include "framework/data/json/nodes/JArray.h"
#include "framework/data/json/nodes/JNodeErrors.h"
#include "framework/data/json/nodes/JObject.h"
#include "framework/data/json/nodes/JValue.h"

namespace Tavo::Data::Json {
namespace {

using testing::ThrowsMessage;

// The node type follows the size of the number: 3000000000 exceeds an int and becomes a JLong, and
// 1e39 exceeds a float and becomes a JDouble. The repeated "a" keeps its first place but takes the
// last value, 3.
TEST(JToken, ParsesEachKindAndWritesItBack) {
    const auto array =
        JArray::Parse(R"([1, 2.50, "x", true, null, 3000000000, 1e39, 18446744073709551615, {"a":1,"b":2,"a":3}])");
    EXPECT_TRUE((*array)[1].As<JFloat>() && (*array)[4].As<JNull>() && (*array)[5].As<JLong>() &&
                (*array)[6].As<JDouble>());
    EXPECT_EQ(array->ToString(), R"([1,2.5,"x",true,null,3000000000,1E+39,18446744073709551615,{"a":3,"b":2}])");
    // With the spelling kept, 2.50 is written as it was read, not shortened to 2.5.
    EXPECT_EQ(JToken::Parse("[0.1234567890123,2.50]", NumberSpelling::Kept)->ToString(), "[0.1234567890123,2.50]");
}

TEST(JToken, OptParseFallsBackOnAnythingButItsOwnKind) {
    for (const char* text : {"nonsense", "[1]", ""}) EXPECT_EQ(JObject::OptParse(text)->Count(), 0) << text;
    EXPECT_FALSE(JObject::Parse("[1]"));
    // Empty text gives nothing even with a fallback of 7, while the broken text below gives the 7.
    EXPECT_FALSE(JToken::OptParse("", 7));
    EXPECT_EQ(JToken::OptParse("{", 7)->AsInt(), 7);
}

TEST(JToken, AsThrowsGetGivesNothingAndOptGivesTheFallback) {
    const JNode root = JToken::Parse(R"({"text":"12x","digits":"12","flag":" TRUE ","half":-2.9,"big":4294967298})");
    EXPECT_THAT([&] { root["reason"]->AsString(); },
                ThrowsMessage<JInvalidTypeException>(R"(Try to do AsString() on None token! (name="reason"))"));
    // Text is not a number for As and Get, but Opt parses it: "12" gives 12, while "12x" fails as
    // a whole and gives the fallback.
    EXPECT_THROW(root["digits"]->AsInt(), JInvalidTypeException);
    EXPECT_EQ(root["digits"]->GetInt(), std::nullopt);
    EXPECT_EQ(root["digits"]->OptInt(7), 12);
    EXPECT_EQ(root["text"]->OptInt(7), 7);
    EXPECT_TRUE(root["flag"]->OptBool());
    // The fraction is cut off towards zero, so -2.9 gives -2, not -3.
    EXPECT_EQ(root["half"]->AsInt(), -2);
    EXPECT_EQ(root["half"]->OptString("none"), "-2.9");
    // 4294967298 is 2 to the power of 32 plus 2, and only the low 32 bits remain.
    EXPECT_EQ(root["big"]->AsInt(), 2);
    EXPECT_EQ(root["reason"]->OptArray()->Count(), 0);
    // Still five members: asking for "reason" did not add it.
    EXPECT_EQ(root->Count(), 5);
}

TEST(JToken, AnEnumerationIsAWholeNumberOrAMembersName) {
    const JNode root = JToken::Parse(R"([2, "Array", "array", 2.5, null])");
    EXPECT_EQ(root[0]->AsEnum<JType>(), JType::Bool);
    EXPECT_EQ(root[1]->GetEnum<JType>(), JType::Array);
    // Names must match in case, so "array" fails, as do the fraction and null.
    for (const int other : {2, 3, 4}) {
        EXPECT_EQ(root[other]->OptEnum(JType::Object), JType::Object) << other;
        EXPECT_THROW(root[other]->AsEnum<JType>(), JInvalidTypeException) << other;
    }
}

TEST(JToken, ObjectsOfAnySizeKeepTheirOrderThroughChanges) {
    for (const int size : {4, 17, 100}) {
        const auto object = MakeShared<JObject>();
        for (int i = 0; i < size; ++i) object->Set(i, i);
        // Removing "1" and setting it again moves it to the end, while setting the existing 2
        // keeps its place. For size 4 the keys end up as 0, 2, 3, 1. Numbers serve as names here,
        // so [i] looks up the name and not the position.
        object->Remove("1");
        object->Remove("absent");
        object->Set(2, -2);
        object->Set(1, -1);

        ASSERT_EQ(object->Count(), size);
        for (int i = 0; i < size; ++i) EXPECT_EQ((*object)[i]->AsInt(), i == 1 || i == 2 ? -i : i) << size;
        EXPECT_EQ(object->Keys()[1], "2");
        EXPECT_EQ(object->Keys().Back(), "1");
    }
}

TEST(JToken, PathsWalkObjectsAndArrays) {
    const JNode root = JToken::Parse(R"({"a":{"b":5},"list":[1,2,3]})");
    EXPECT_EQ(root->Get("list.1")->AsInt(), 2);
    // Stepping into the number 5 gives a None token named after the missing step. Arrays are
    // stricter: a bad index or a name throws.
    EXPECT_TRUE(root->Get("a.b.c")->IsNone());
    EXPECT_EQ(root->Get("a.b.c")->Name, "c");
    EXPECT_THAT([&] { root->Get("list.3"); },
                ThrowsMessage<JIndexOutOfRangeException>(R"(Index 3 out of array range! (count=3,name="list"))"));
    EXPECT_THAT([&] { root->Get("list.x"); }, ThrowsMessage<JInvalidTypeException>(testing::HasSubstr("Get[string]")));
}

TEST(JToken, ANodeUnderTwoNamesIsWrittenUnderEach) {
    const auto object = MakeShared<JObject>();
    // A node has a single Name, so the written names have to come from the object's own entries.
    const JNode node = "x";
    object->Add("a", node);
    object->Add("b", node);
    object->Set(0, nullptr);
    EXPECT_EQ(object->ToString(), R"({"a":"x","b":"x","0":null})");
}

TEST(JToken, ArraysAreBuiltFromValuesAndSearchedByEquality) {
    const auto array = JToken::Create(List<Value>{1, 0.1f, nullptr, List<std::string>{"a"}, JNode(true)})->AsArray();
    EXPECT_EQ(array->ToString(), R"([1,0.1,null,["a"],true])");
    // Floats match within a small tolerance, but the type counts too: a 64-bit 1 does not match
    // the int 1.
    EXPECT_EQ(array->IndexOf(0.1000001f), 1);
    EXPECT_FALSE(array->Contains(std::int64_t{1}));
    EXPECT_THAT([] { JToken::Create(std::int16_t{1}); },
                ThrowsMessage<JInvalidTypeException>("Can not cast from Int16 to Tavo.Data.Json.JToken!"));
}

}  // namespace
}  // namespace Tavo::Data::Json
