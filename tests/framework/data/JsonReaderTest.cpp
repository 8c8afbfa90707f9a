/*
 * Checks the JSON reader by turning its tokens into one line of text and comparing that with what
 * is expected. TokensOf calls Read until it returns false, so malformed input shows itself as an
 * exception somewhere along that loop. The tables cover the accepted grammar, including comments,
 * single quotes and several texts in a row, and the messages for what is refused. Two further
 * tests look at the largest double and at switching the lenient forms off.
 */
#include "framework/data/json/text/JsonReader.h"

#include <limits>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/text/Strings.h"
#include "engine/base/value/Value.h"
#include "framework/data/json/JsonException.h"

namespace Tavo::Data::Json {
namespace {

/// The tokens as one line: brackets, "name:" and "Type=value".
std::string TokensOf(JsonReader& reader) {
    std::string line;
    while (reader.Read()) {
        const Value value = reader.Value();
        switch (reader.Token()) {
            case JsonToken::ObjectStart: line += "{"; break;
            // The dot marks the brace that completes a whole text. It tells inner objects from the
            // outermost one, and it shows where one text ends when another follows, as in
            // {"a":1}{"b":2}.
            case JsonToken::ObjectEnd: line += reader.EndOfJson() ? "}." : "}"; break;
            case JsonToken::ArrayStart: line += "["; break;
            case JsonToken::ArrayEnd: line += "]"; break;
            case JsonToken::PropertyName: line += value.ToString() + ":"; break;
            case JsonToken::Null: line += "null "; break;
            default: line += value.GetType().Name() + "=" + value.ToString() + " ";
        }
    }
    return line;
}

std::string TokensOf(std::string text) {
    JsonReader reader(std::move(text));
    return TokensOf(reader);
}

TEST(JsonReader, ReadsEveryFormOfTheGrammar) {
    // A whole number takes the first of Int32, Int64, UInt64 and Double that can hold it:
    // 3000000000 becomes an Int64, and 99999999999999999999 is past 64 bits and becomes a Double.
    // A point or an exponent gives a Single, unless the number is outside its range, as 1e39 and
    // 1e-50 are. 1e-999 is too small even for a Double and becomes 0. A bare 5 gives no token at
    // all.
    const std::pair<const char*, const char*> cases[] = {
        {"[1,-2,0,-0]", "[Int32=1 Int32=-2 Int32=0 Int32=0 ]"},
        {" {\"a\" :\r\n\t1.5 , \"\":{\"b\":[[],{}]}} ", "{a:Single=1.5 :{b:[[]{}]}}."},
        {"[true,false,null]", "[Boolean=True Boolean=False null ]"},
        {"[1e3,2.0,0E+0,-1.5e-2]", "[Single=1000 Single=2 Single=0 Single=-0.015 ]"},
        {"[3000000000,18446744073709551615]", "[Int64=3000000000 UInt64=18446744073709551615 ]"},
        {"[99999999999999999999,1e39,1e-50,1e-999]", "[Double=1E+20 Double=1E+39 Double=1E-50 Double=0 ]"},
        {R"(["\"\\\/\b\f\n\r\t","a\nb\nc",""])", "[String=\"\\/\b\f\n\r\t String=a\nb\nc String= ]"},
        {R"(["\u00e9\uD83D\uDE9C!","玉米"])", "[String=é🚜! String=玉米 ]"},
        {"[\"raw\ttab\"]", "[String=raw\ttab ]"},
        {R"({'k"':'a\'b'})", "{k\":String=a'b }."},
        {"[1 /* * / **/, // x\n2] // end", "[Int32=1 Int32=2 ]"},
        {R"({"a":1}{"b":2})", "{a:Int32=1 }.{b:Int32=2 }."},
        {" /* nothing */ ", ""},
        {"5", ""},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(TokensOf(text), tokens) << text;
}

TEST(JsonReader, SaysWhatIsWrongWithMalformedText) {
    // Some messages give a token as its character code: 93 is the closing square bracket and 125
    // the closing brace. U+FFFF stands for the end of the input in the case of "tru". Too large a
    // number is an error, although too small a one is read as zero. The two very deep inputs, one
    // of arrays and one of objects, must end in an exception as well.
    const std::pair<std::string, const char*> cases[] = {
        {"[01]", "Invalid character '1' in input string"},
        {"[1.]", "Invalid character ']'"},
        {"[-]", "Invalid character ']'"},
        {"[.5]", "Invalid character '.'"},
        {"[1/*c*/]", "Invalid character '/'"},
        {"[é]", "Invalid character 'é'"},
        {R"(["\u12g4"])", "Invalid character 'g'"},
        {R"(["\x"])", "Invalid character 'x'"},
        {"[tru", "Invalid character '\uFFFF'"},
        {R"({"a":1} x)", "Invalid character 'x'"},
        {"[1,]", "Invalid token '93' in input string"},
        {"true ", "Invalid token 'True'"},
        {R"({"a" 1})", "Invalid token 'Number'"},
        {"[1}", "Invalid token '125'"},
        {"[\"abc", "Input doesn't evaluate to proper JSON text"},
        {"[1", "Input doesn't evaluate to proper JSON text"},
        {"[1e999]", "Invalid number '1e999'"},
        {"[1e+]", "Invalid number '1e+'"},
        {std::string(100'000, '['), "nested deeper"},
        {Strings::Join(List<std::string>::Filled(1000, R"({"a":1,"b":)"), ""), "nested deeper"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&text = text] { TokensOf(text); },
                    testing::ThrowsMessage<JsonException>(testing::HasSubstr(message)));
}

TEST(JsonReader, TheLargestDoubleReadsBackFromFifteenDigits) {
    // Rounded to fifteen digits, the largest double 1.7976931348623157E+308 becomes
    // 1.79769313486232E+308, which is slightly beyond it and would overflow to infinity in plain
    // parsing. The reader must bring it back to the limit.
    JsonReader reader("[-1.79769313486232E+308]");
    reader.Read();
    // The first Read takes the bracket, and this one reaches the number.
    reader.Read();
    EXPECT_EQ(*reader.Scalar<double>(), std::numeric_limits<double>::lowest());
}

TEST(JsonReader, CommentsAndSingleQuotesCanBeRefused) {
    // Each text uses one of the two lenient forms, both of which are accepted by default.
    for (const char* text : {"['a']", "[/**/]"}) {
        std::istringstream stream(text);
        JsonReader reader(stream);
        reader.SetAllowComments(false);
        reader.SetAllowSingleQuotedStrings(false);
        EXPECT_THROW(TokensOf(reader), JsonException) << text;
    }
}

}  // namespace
}  // namespace Tavo::Data::Json
