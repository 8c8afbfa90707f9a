/*
 * Checks how objects and single values become JSON text and how they are read back. The small
 * types at the top describe their members through a TypeBuilder, and the tests then compare exact
 * text, so the order of members and the form of numbers are part of what is held fixed. ExpectForm
 * carries the round trips, while other tests look at error messages, nesting depth and custom
 * forms. Registered exporters and importers outlive the call that adds them, so a test that
 * registers some removes them before it ends. The last two tests cover JsonUtil, which logs a
 * failure and gives a default where the mapper throws.
 */
#include "framework/data/json/JsonMapper.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Vector2Int.h"
#include "engine/base/maths/Vector3.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/base/numbers/Guid.h"
#include "engine/base/time/DateTime.h"
#include "framework/data/json/JsonException.h"
#include "framework/data/json/JsonIgnoreAttribute.h"
#include "framework/data/json/JsonUtil.h"
#include "framework/data/json/text/JsonReader.h"
#include "framework/data/json/text/JsonWriter.h"
#include "tests/support/LogCapture.h"

namespace Tavo::Data::Json {
namespace {

using namespace JsonMapper;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Season { Spring = 1, Autumn = 2 };
TAVO_ENUM(Season, Spring, Autumn)

struct Plot : Object {
    int Index = 4;
    std::string Name;

    static void Describe(TypeBuilder<Plot>& type) {
        // Index is bound straight to the member, while Name goes through a getter and a setter.
        // That makes one a field and the other a property, and the two kinds are written in
        // separate groups.
        type.Field("Index", &Plot::Index)
            .Property(
                "Name", [](Plot& plot) { return plot.Name; }, [](Plot& plot, std::string name) { plot.Name = name; });
    }
};

// Adds to the inherited members one of each kind that the mapper must treat differently: a getter
// without a setter, a setter without a getter, a property called Item, and three fields whose
// attributes keep them out of the text.
struct Field : Plot {
    float Yield = 1.5f;
    std::optional<std::string> Note;
    Shared<Field> Next;
    // Secret, Ignored, Transient and Private all lead here, so a value that gets in by the wrong
    // name shows up in this one number.
    int Hidden = 0;

    static void Describe(TypeBuilder<Field>& type) {
        type.Base<Plot>()
            .Field("Yield", &Field::Yield)
            .Field("Note", &Field::Note)
            .Field("Next", &Field::Next)
            .Property("Twice", [](Field& field) { return field.Index * 2; })
            .Property("Item", [](Field&) { return 0; })
            .WriteOnlyProperty<int>("Secret", [](Field& field, int value) { field.Hidden = value; })
            .Field("Ignored", &Field::Hidden, JsonIgnoreAttribute{})
            .Field("Transient", &Field::Hidden, NonSerializedAttribute{})
            .Field("Private", &Field::Hidden, NonPublicAttribute{});
    }
};

// The largest unsigned 64-bit number does not fit a signed one, so an enum written by way of a
// signed integer would come out as -1.
enum class Wide : std::uint64_t { Far = ~std::uint64_t{0} };
TAVO_ENUM(Wide, Far)

/// Only scalars, which are written without the general walk.
struct Tally : Object {
    std::string Name = "\u00e9\"\n";
    float Size = 0.5f;
    double Weight = 1e20;
    int Count = -3;
    // 2 to the power of 40 is 1099511627776, which would be cut off if it passed through 32 bits.
    std::int64_t Total = std::int64_t{1} << 40;
    bool IsOpen = true;
    Season When = Season::Autumn;
    Wide Reach = Wide::Far;
    std::optional<std::string> Note;
    std::optional<float> Tag = 3;

    static void Describe(TypeBuilder<Tally>& type) {
        type.Field("Name", &Tally::Name)
            .Field("Size", &Tally::Size)
            .Field("Weight", &Tally::Weight)
            .Field("Count", &Tally::Count)
            .Field("Total", &Tally::Total)
            .Field("IsOpen", &Tally::IsOpen)
            .Field("When", &Tally::When)
            .Field("Reach", &Tally::Reach)
            .Field("Note", &Tally::Note)
            .Field("Tag", &Tally::Tag)
            .Property("Label", [](Tally& tally) { return tally.Name; })
            .WriteOnlyProperty<int>("Secret", [](Tally& tally, int value) { tally.Count = value; });
    }
};

/// Makes JSON of its own while it is being written.
struct Wrapper : Object {
    Plot Inner;

    static void Describe(TypeBuilder<Wrapper>& type) {
        // The getter calls ToJson while the outer ToJson is still writing, so both texts are in
        // the making at once. The inner one comes back as a string and is therefore escaped in the
        // outer text.
        type.Property("Inner", [](Wrapper& wrapper) { return JsonMapper::ToJson(wrapper.Inner); });
    }
};

/// Checks the item's stored form, and that it reads back.
template <class T>
void ExpectForm(T item, const std::string& form) {
    // The item is wrapped in an array because a bare scalar is not accepted as a whole JSON text.
    const std::string json = "[" + form + "]";
    EXPECT_EQ(ToJson(List<T>{item}), json);
    EXPECT_TRUE(ToObject<List<T>>(json)[0] == item) << json;
}

TEST(JsonMapper, WritesPropertiesThenFieldsWithOwnMembersFirst) {
    Field field;
    // The order is own properties, base properties, own fields, base fields, whatever the order in
    // Describe. Twice is 4 * 2 = 8. Item, Secret and the three fields with attributes are absent.
    EXPECT_EQ(ToJson(field), R"({"Twice":8,"Name":"","Yield":1.5,"Note":null,"Next":null,"Index":4})");
}

TEST(JsonMapper, ARecordOfScalarsHasTheFormOfAnyObject) {
    constexpr std::string_view form =
        R"({"Label":"\u00E9\"\n","Name":"\u00E9\"\n","Size":0.5,"Weight":1E+20,"Count":-3,"Total":1099511627776,)"
        R"("IsOpen":true,"When":2,"Reach":18446744073709551615,"Note":null,"Tag":3.0})";
    Tally tally;
    EXPECT_EQ(ToJson(tally), form);
    // The same record inside a list, on both sides of a null, must give the same text as it does
    // alone.
    EXPECT_EQ(ToJson(List<Shared<Tally>>{MakeShared<Tally>(), nullptr, MakeShared<Tally>()}),
              fmt::format("[{0},null,{0}]", form));

    // Tally has been written before this exporter is added, so a way of writing worked out for the
    // type earlier must still give way to it.
    RegisterExporter<Season>([](const Season&, JsonWriter& writer) { writer.Write(std::string_view("season")); });
    EXPECT_THAT(ToJson(tally), HasSubstr(R"("When":"season","Reach")"));
    UnRegisterExporters();
    // JSON has no form for NaN, so an optional that holds one must make the whole call fail.
    tally.Tag = NAN;
    EXPECT_THROW(ToJson(tally), JsonException);
}

// Writers are kept and used again: a nested call, a failed call and a laid-out one leave nothing in the next text.
TEST(JsonMapper, EachTextIsWholeWhateverWasWrittenBeforeOrMeanwhile) {
    Wrapper wrapper;
    wrapper.Inner.Name = "a";
    EXPECT_EQ(ToJson(wrapper), R"({"Inner":"{\"Name\":\"a\",\"Index\":4}"})");
    // Yield comes after Twice and Name, so the failure strikes when part of the text has already
    // been written. The calls that follow must not begin with that remainder.
    Field broken;
    broken.Yield = NAN;
    EXPECT_THROW(ToJson(broken), JsonException);
    EXPECT_EQ(ToJson(wrapper.Inner, true), "{\n\t\"Name\" : \"a\",\n\t\"Index\" : 4\n}");
    EXPECT_EQ(JsonUtil::ToJsonView(Value(&wrapper.Inner)), R"({"Name":"a","Index":4})");
}

TEST(JsonMapper, ReadsKnownMembersAndKeepsTheOthersDefaults) {
    // The unknown x is skipped with all that is nested in it, and Twice has no setter, so 99 goes
    // nowhere. Names are matched by case: "yield" leaves Yield at 1.5. Ignored comes after Secret,
    // so Hidden would end as 1 instead of 7 if the attribute did not hold on reading.
    const auto field = ToObject<Shared<Field>>(
        R"({"x":{"y":[1,{}]},"Name":"z","Twice":99,"Note":"","Secret":7,"Ignored":1,"yield":9,"Next":{"Index":5,"Note":null}})");
    EXPECT_EQ(field->Name, "z");
    EXPECT_EQ(field->Yield, 1.5f);
    EXPECT_EQ(field->Hidden, 7);
    // An empty string is a value of its own and must not turn into an empty optional.
    EXPECT_EQ(field->Note, "");
    EXPECT_EQ(field->Next->Note, std::nullopt);
    EXPECT_EQ(field->Next->Index, 5);
}

TEST(JsonMapper, EachTypeHasItsStoredForm) {
    ExpectForm(std::uint8_t{200}, "200");
    ExpectForm(std::int64_t{-3}, "-3");
    ExpectForm(std::uint32_t{4'000'000'000}, "4000000000");
    ExpectForm(std::uint64_t{1} << 40, "1099511627776");
    ExpectForm(~std::uint64_t{0}, "18446744073709551615");
    ExpectForm(0.123456789012345, "0.123456789012345");
    ExpectForm(Decimal::Parse("1234567890123456789.050"), "1234567890123456789.050");
    ExpectForm(Decimal::MaxValue(), "79228162514264337593543950335");
    ExpectForm(u'é', R"("\u00E9")");
    ExpectForm(Season::Autumn, "2");
    ExpectForm(std::optional<int>(), "null");
    ExpectForm(std::optional<Season>(Season::Autumn), "2");
    ExpectForm(std::optional<Vector3>(Vector3(1, 2, 3)), R"("1,2,3")");
    // The ".0" matters here: a Value takes its type from the text, so a plain 2 would come back as
    // an Int32 and not equal the float.
    ExpectForm(Value(2.0f), "2.0");
    ExpectForm(DateTime(2024, 6, 15, 13, 45, 30), R"("06/15/2024 13:45:30")");
    ExpectForm(Guid::Parse("0F8FAD5BD9CB469FA16570867728950E"), R"("0f8fad5b-d9cb-469f-a165-70867728950e")");
    ExpectForm(Vector3(1, 2.5f, -0.25f), R"("1,2.5,-0.25")");
    ExpectForm(Vector2Int(3, -4), R"("3,-4")");
    ExpectForm(Color(1, 0, 0, 1), R"("1,0,0,1")");
}

TEST(JsonMapper, EveryNameOfADictionaryIsAnEntry) {
    // The first argument serves just to name the key type, and its value is not used. Comparing
    // the text after a round trip also checks that entries keep their order, as 2 stands before 1
    // in the first case.
    const auto roundTrips = []<class TKey>(TKey, const std::string& json) {
        EXPECT_EQ(ToJson(ToObject<Dictionary<TKey, int>>(json)), json);
    };
    roundTrips(0, R"({"2":1,"1":2})");
    // "Count" must become a key like any other name and not be taken for a member of the
    // dictionary, and the empty name is a key as well.
    roundTrips(std::string(), R"({"Count":1,"":2})");
    // Enum keys are written by name, unlike enum values, which are numbers. 7 has no name in
    // Season, so it stays a number in both directions.
    roundTrips(Season(), R"({"Autumn":1,"7":2})");
    EXPECT_THROW(roundTrips(0, R"({"1":1,"1":2})"), ArgumentError);
}

TEST(JsonMapper, SaysWhyAValueDoesNotFit) {
    // Gives back a callable instead of parsing at once, because the matcher has to make the call
    // itself to catch what it throws.
    const auto reading = [](const char* json) { return [json] { ToObject<Shared<Field>>(json); }; };
    EXPECT_THAT(reading(R"({"Index":null})"),
                ThrowsMessage<JsonException>("Can't assign null to an Instance of type Int32"));
    EXPECT_THAT(reading(R"({"Index":"a"})"),
                ThrowsMessage<JsonException>("Can't assign value 'a' (type String) to type Int32"));
    EXPECT_THAT(reading(R"({"Index":[]})"), ThrowsMessage<JsonException>("Type Int32 can't act as an array"));
    // 300 is a good Int32 for the reader but lies above 255, so the failure comes from the
    // conversion to the element type.
    EXPECT_THROW(ToObject<List<std::uint8_t>>("[300]"), OverflowError);
    EXPECT_THROW(ToObject<List<std::uint64_t>>("[-3000000000]"), OverflowError);
    EXPECT_THROW(ToObject<List<char16_t>>(R"(["ab"])"), FormatError);
    // A Vector3 needs three parts, and this text has two.
    EXPECT_THROW(ToObject<List<Vector3>>(R"(["1,2"])"), OutOfRangeError);

    JsonReader strict(R"({"x":1})");
    // Unknown names are skipped by default. The setting belongs to the reader, so this call is
    // strict without changing any other.
    strict.SkipNonMembers = false;
    EXPECT_THAT([&] { ToObject<Shared<Field>>(strict); },
                ThrowsMessage<JsonException>(HasSubstr("Field doesn't have the property 'x'")));
}

TEST(JsonMapper, WritesToADepthOfAHundred) {
    // A null is held to the same depth as any other value: the depth is checked first.
    for (auto [leaf, text, type] : {std::tuple{Value(0), "0", "Int32"}, {Value(), "null", "Tavo.Value"}}) {
        // Each round wraps the value in one more list, so the leaf ends up inside exactly 100 of
        // them. That is the last depth that can be written. One more list puts the leaf at 101,
        // and the error names the leaf's type, not that of a list.
        Value nested = leaf;
        for (int i = 0; i < MaxNestingDepth; ++i) nested = List<Value>::Filled(1, nested);
        EXPECT_EQ(ToJson(nested), std::string(100, '[') + text + std::string(100, ']'));
        EXPECT_THAT([&] { ToJson(List<Value>::Filled(1, nested)); },
                    ThrowsMessage<JsonException>(
                        fmt::format("Max allowed object depth reached while trying to export from type {}", type)))
            << text;
    }
}

TEST(JsonMapper, CustomFormsGoFirstUntilTheyAreRemoved) {
    RegisterExporter<Vector3>([](const Vector3& vector, JsonWriter& writer) { writer.Write(vector.Y); });
    // The importer is the counterpart of the exporter above: Y goes out as 2.0 and comes back as
    // (0, 2, 0). X and Z are lost, so the round trip holds just for vectors where both are zero.
    RegisterImporter<float, Vector3>([](float y) { return Vector3(0, y, 0); });
    ExpectForm(Vector3(0, 2, 0), "2.0");
    RegisterExporter<List<int>>([](const List<int>& list, JsonWriter& writer) { writer.Write(list.Count()); });
    EXPECT_EQ(ToJson(List<List<int>>{{1, 2}}), "[2]") << "a list's form goes before its walk";
    UnRegisterExporters();
    UnRegisterImporters();
    ExpectForm(Vector3(0, 2, 0), R"("0,2,0")");
    EXPECT_EQ(ToJson(List<List<int>>{{1, 2}}), "[[1,2]]");
    // Once the importer is gone, a number no longer fits a Vector3, which shows that importers are
    // removed as well as exporters.
    EXPECT_THROW(ToObject<List<Vector3>>("[2.0]"), JsonException);
}

TEST(JsonUtil, LogsAnErrorAndGivesTheDefault) {
    const Testing::LogCapture log;
    const auto fallback = MakeShared<Plot>();
    // Blank text gives null and not the fallback, and it logs nothing: the five calls here leave
    // four errors, the first of them from ToJson(5).
    EXPECT_FALSE(JsonUtil::ToObject(" ", fallback));
    EXPECT_EQ(JsonUtil::ToJson(5), std::nullopt);
    EXPECT_EQ(JsonUtil::ToJson(nullptr, false, "{}"), "{}");
    EXPECT_EQ(JsonUtil::ToObject("{oops", fallback), fallback);
    EXPECT_EQ(JsonUtil::ToObject("", 3), 3);
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(HasSubstr("Can't add a value here"), HasSubstr("obj"),
                                     testing::EndsWith("input string\n<color=white>{oops</color>"), testing::_));
}

TEST(JsonUtil, FormatIndentsNamesAndMergeOneLineUndoesIt) {
    // Indentation counts braces but not square brackets. A comma breaks the line when a quote
    // follows it, so [1,2] stays whole while "x","y" is split, and an empty object stays closed
    // up. In the third case the doubled backslash ends its string, but the brace, escaped quote
    // and comma in "q" are text and must not move anything. Merging must likewise keep the space
    // in "x y".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,"b":{"c":"x y"},"d":[1,2]})", "{\n\t\"a\":1,\n\t\"b\":{\n\t\t\"c\":\"x y\"\n\t},\n\t\"d\":[1,2]\n}"},
        {R"([{"a":1},{"b":2}])", "[{\n\t\"a\":1\n},{\n\t\"b\":2\n}]"},
        {R"({"p":"a\\","q":"}\","})", "{\n\t\"p\":\"a\\\\\",\n\t\"q\":\"}\\\",\"\n}"},
        {R"({"a":{},"b":["x","y"]})", "{\n\t\"a\":{},\n\t\"b\":[\"x\",\n\t\"y\"]\n}"},
    };
    for (const auto& [compact, formatted] : cases) {
        EXPECT_EQ(JsonUtil::Format(compact), formatted);
        EXPECT_EQ(JsonUtil::MergeOneLine(formatted), compact);
    }
}

}  // namespace
}  // namespace Tavo::Data::Json
