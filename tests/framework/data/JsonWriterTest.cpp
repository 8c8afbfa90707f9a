/*
 * Checks the exact text that the JSON writer produces, and that it refuses calls which would make
 * malformed JSON. TextOf writes one bare value, while Play turns a short string into a series of
 * calls, so that a layout or a wrong order can be given as a table entry. The tests go from single
 * values over repeated numbers and indented layout to names quoted in advance and to the errors.
 */
#include "framework/data/json/text/JsonWriter.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/numbers/Decimal.h"
#include "engine/base/text/NumberText.h"
#include "framework/data/json/JsonException.h"

namespace Tavo::Data::Json {
namespace {

std::string TextOf(const auto& value) {
    JsonWriter writer;
    // With validation on, a value outside an array or object is refused, so a lone scalar could
    // not be written.
    writer.Validate = false;
    writer.Write(value);
    return writer.ToString();
}

/// Makes the call that each character stands for: a bracket, `n` for a name, or a number.
void Play(JsonWriter& writer, std::string_view calls) {
    for (const char call : calls) {
        switch (call) {
            case '[': writer.WriteArrayStart(); break;
            case ']': writer.WriteArrayEnd(); break;
            case '{': writer.WriteObjectStart(); break;
            case '}': writer.WriteObjectEnd(); break;
            case 'n': writer.WritePropertyName("n"); break;
            case 'N': writer.WritePropertyName("éé"); break;
            // Any other character is taken as a digit, so '3' writes the number 3.
            default: writer.Write(call - '0');
        }
    }
}

TEST(JsonWriter, ScalarsHaveTheirStoredForms) {
    const std::pair<std::string, const char*> cases[] = {
        {TextOf(true), "true"},
        {TextOf(std::nullopt), "null"},
        {TextOf(-5), "-5"},
        {TextOf(~std::uint64_t{0}), "18446744073709551615"},
        {TextOf(3.0f), "3.0"},
        {TextOf(0.0001f), "0.0001"},
        {TextOf(0.00001f), "1E-05"},
        {TextOf(16777215.0f), "1.677722E+07"},
        {TextOf(1e20), "1E+20"},
        {TextOf(1.0 / 3), "0.333333333333333"},
        {TextOf(Decimal::Parse("1.50")), "1.50"},
        {TextOf("\"\\\té\x01/\x7F🚜"), R"("\"\\\t\u00E9\u0001/\u007F\uD83D\uDE9C")"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(JsonWriter, ANumberWrittenAgainKeepsItsOwnText) {
    // Many more numbers than the writer keeps texts of, so that they share its places, and each written twice.
    const auto expected = [](float number) {
        const std::string text = FormatNumber(number);
        // FormatNumber leaves whole numbers bare, so i = 100 gives "37" and the writer's text is
        // "37.0". Text with an exponent needs no addition.
        return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = -500; i < 500; ++i) {
            const float number = static_cast<float>(i) * 0.37f;
            ASSERT_EQ(TextOf(number), expected(number)) << number;
        }
    }
    EXPECT_EQ(TextOf(0.0f), "0.0");
    // The two zeros compare equal though their bits differ, so a kept text must be looked up by
    // the bits and not by the value.
    EXPECT_EQ(TextOf(-0.0f), expected(-0.0f));
    // The same bits as a float and as a double are different numbers.
    EXPECT_EQ(TextOf(1.0f), "1.0");
    // The bits of 1.0f, widened to 64, form a tiny double of about 5.26E-315. If floats and
    // doubles shared kept texts by their bits alone, this would come out as "1.0".
    EXPECT_EQ(TextOf(std::bit_cast<double>(std::uint64_t{std::bit_cast<std::uint32_t>(1.0f)})),
              FormatNumber(std::bit_cast<double>(std::uint64_t{std::bit_cast<std::uint32_t>(1.0f)})));
}

TEST(JsonWriter, LaysOutCompactAndIndentedText) {
    std::ostringstream stream;
    JsonWriter compact(&stream);
    Play(compact, "{n1N[12{}]n3}");
    EXPECT_EQ(stream.str(), R"({"n":1,"\u00E9\u00E9":[1,2,{}],"n":3})");
    // With a stream given, the text goes there, and ToString has nothing to show.
    EXPECT_EQ(compact.ToString(), "");

    JsonWriter pretty;
    pretty.PrettyPrint = true;
    Play(pretty, "[[{");  // Abandoned halfway: Reset must leave no trace of it.
    // Reset clears the text and the open brackets but keeps PrettyPrint, as the indented result
    // below shows.
    pretty.Reset();
    Play(pretty, "{n1N[12{}]n3}");
    // The last name has one more space before its colon because it is padded to the longest name
    // so far in its object. That name has two characters, counted before they are escaped. The
    // first "n" was written before the longer name and is not padded.
    EXPECT_EQ(pretty.ToString(),
              "{\n\t\"n\" : 1,\n\t\"\\u00E9\\u00E9\" : [\n\t\t1,\n\t\t2,\n\t\t{\n\t\t}\n\t],\n\t\"n\"  : 3\n}");
}

TEST(JsonWriter, AKeptNameWritesAsTheNameItself) {
    for (const bool pretty : {false, true}) {
        JsonWriter asGiven;
        JsonWriter asKept;
        for (JsonWriter* writer : {&asGiven, &asKept}) {
            writer->PrettyPrint = pretty;
            writer->WriteObjectStart();
        }
        for (const std::string_view name : {"Lock", "GrowTimer", "\"é\\\n"}) {
            asGiven.WritePropertyName(name);
            // The plain name is passed along with its quoted form because indented text pads by
            // the length of the plain one. The third name has four characters and follows one of
            // nine, so five extra spaces are due, however long its escapes are.
            asKept.WritePropertyName(name, JsonWriter::Quote(name));
            asGiven.Write(1);
            asKept.Write(1);
        }
        asGiven.WriteObjectEnd();
        asKept.WriteObjectEnd();
        EXPECT_EQ(asKept.ToString(), asGiven.ToString()) << pretty;
    }
    EXPECT_EQ(JsonWriter::Quote("\"é"), R"("\"\u00E9")");
}

TEST(JsonWriter, RefusesWhatWouldBeMalformed) {
    // In each entry the last call is the wrong one and those before it are allowed, so the
    // exception can come from no other place.
    const std::pair<const char*, const char*> cases[] = {{"5", "Can't add a value here"},
                                                         {"{5", "Can't add a value here"},
                                                         {"[n", "Can't add a property here"},
                                                         {"{{", "Expected a property"},
                                                         {"{n}", "Can't close an object here"},
                                                         {"{]", "Can't close an array here"},
                                                         {"{}{", "A complete JSON symbol has already been written"}};
    for (const auto& [calls, message] : cases) {
        const auto play = [calls = calls] {
            JsonWriter writer;
            Play(writer, calls);
        };
        EXPECT_THAT(play, testing::ThrowsMessage<JsonException>(message));
    }

    JsonWriter writer;
    Play(writer, "[");
    // The number is refused before anything is added to the text, so the same array can go on and
    // ends as [1].
    EXPECT_THROW(writer.Write(std::numeric_limits<float>::infinity()), JsonException);
    EXPECT_THROW(writer.Write(std::numeric_limits<double>::quiet_NaN()), JsonException);
    Play(writer, "1]");
    EXPECT_EQ(writer.ToString(), "[1]");
}

}  // namespace
}  // namespace Tavo::Data::Json
