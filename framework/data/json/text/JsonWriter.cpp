#include "framework/data/json/text/JsonWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <type_traits>

#include <fmt/format.h>

#include "engine/base/text/NumberText.h"
#include "engine/base/text/Utf16.h"
#include "framework/data/json/JsonException.h"

namespace Tavo::Data::Json {
namespace {

/// Records are written again and again with mostly the same numbers (a zero, a whole number, a timer that has run
/// out), so each thread keeps the texts that it made last, by the number's bits.
template <std::floating_point F>
const std::string& FractionText(F value) {
    using Bits = std::conditional_t<sizeof(F) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;
    struct Made {
        Bits Number = 0;
        bool IsMade = false;
        std::string Text;
    };
    constexpr int PlaceBits = 6;
    thread_local std::array<Made, std::size_t{1} << PlaceBits> recent;

    const Bits bits = std::bit_cast<Bits>(value);
    Made& made = recent[(static_cast<std::uint64_t>(bits) * 0x9E3779B97F4A7C15) >> (64 - PlaceBits)];
    if (made.IsMade && made.Number == bits) return made.Text;

    std::string text = FormatNumber(value);
    if (!std::isfinite(value)) throw JsonException(fmt::format("Can't write the number {}", text));
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    made = {.Number = bits, .IsMade = true, .Text = std::move(text)};
    return made.Text;
}

// An object rather than a function, so that the searches below inline it.
constexpr auto NeedsEscape = [](char c) { return c < ' ' || c > '~' || c == '"' || c == '\\'; };

std::string EscapeOf(char16_t unit) {
    switch (unit) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\b': return "\\b";
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\f': return "\\f";
        case '\r': return "\\r";
        default: return fmt::format("\\u{:04X}", static_cast<int>(unit));
    }
}

}  // namespace

JsonWriter::JsonWriter(std::ostream* writer) : _stream(writer) {
    if (!writer) throw ArgumentError("The argument is null: writer");
}

void JsonWriter::SetIndentValue(int value) {
    if (value < 1) throw OutOfRangeError("The indent value must be at least 1.");
    _indentation = _indentation / _indentValue * value;
    _indentValue = value;
}

void JsonWriter::Write(int value) { Write(std::int64_t{value}); }
void JsonWriter::Write(std::int64_t value) { WriteVerbatim(fmt::format_int(value).c_str()); }
void JsonWriter::Write(std::uint64_t value) { WriteVerbatim(fmt::format_int(value).c_str()); }
void JsonWriter::Write(const Decimal& value) { WriteVerbatim(value.ToString()); }
void JsonWriter::Write(float value) { WriteVerbatim(FractionText(value)); }
void JsonWriter::Write(double value) { WriteVerbatim(FractionText(value)); }

void JsonWriter::Write(std::string_view value) {
    Begin(Condition::Value);
    PutString(value);
    Context().ExpectingValue = false;
}

void JsonWriter::WriteVerbatim(std::string_view text) {
    Begin(Condition::Value);
    Put(text);
    Context().ExpectingValue = false;
}

void JsonWriter::WriteArrayStart() { Open("[", {.InArray = true}); }
void JsonWriter::WriteArrayEnd() { Close("]", Condition::InArray); }
void JsonWriter::WriteObjectStart() { Open("{", {.InObject = true}); }
void JsonWriter::WriteObjectEnd() { Close("}", Condition::InObject); }

void JsonWriter::WritePropertyName(std::string_view name) {
    Begin(Condition::Property);
    PutString(name);
    EndPropertyName(name);
}

void JsonWriter::WritePropertyName(std::string_view name, std::string_view quoted) {
    Begin(Condition::Property);
    Put(quoted);
    EndPropertyName(name);
}

void JsonWriter::WriteObjectVerbatim(std::string_view text) {
    Begin(Condition::NotAProperty);
    Put(text);
    if (_ctxStack.size() == 1) _hasReachedEnd = true;
    Context().ExpectingValue = false;
}

std::string JsonWriter::Quote(std::string_view text) {
    std::string quoted;
    AppendText(quoted, text);
    return quoted;
}

void JsonWriter::AppendText(std::string& text, std::string_view value) {
    text += '"';
    while (!value.empty()) {
        const std::string_view plain(value.begin(), std::ranges::find_if(value, NeedsEscape));
        const std::string_view special(plain.end(), std::find_if_not(plain.end(), value.end(), NeedsEscape));
        text.append(plain);
        if (special.empty()) break;
        for (const char16_t unit : ToUtf16(special)) text.append(EscapeOf(unit));
        value.remove_prefix(plain.size() + special.size());
    }
    text += '"';
}

void JsonWriter::AppendText(std::string& text, float value) { text.append(FractionText(value)); }
void JsonWriter::AppendText(std::string& text, double value) { text.append(FractionText(value)); }

void JsonWriter::AppendText(std::string& text, std::int64_t value) {
    const fmt::format_int digits(value);
    text.append(digits.data(), digits.size());
}

void JsonWriter::AppendText(std::string& text, std::uint64_t value) {
    const fmt::format_int digits(value);
    text.append(digits.data(), digits.size());
}

void JsonWriter::EndPropertyName(std::string_view name) {
    if (PrettyPrint) {
        const int length = Utf16Length(name);
        Context().Padding = std::max(Context().Padding, length);
        Append(std::string(Context().Padding - length + 1, ' '));
    }
    Append(':');
    if (PrettyPrint) Append(' ');
    Context().ExpectingValue = true;
}

void JsonWriter::Reset() {
    _ctxStack.assign(1, {});
    _hasReachedEnd = _hasWritten = false;
    _indentation = 0;
    _instStringBuilder.clear();
}

void JsonWriter::DoValidation(Condition condition) {
    WriterContext& context = Context();
    if (!context.ExpectingValue) ++context.Count;
    if (!Validate) return;

    const auto require = [](bool holds, const char* message) {
        if (!holds) throw JsonException(message);
    };
    const bool awaitsName = context.InObject && !context.ExpectingValue;
    require(!_hasReachedEnd, "A complete JSON symbol has already been written");
    switch (condition) {
        case Condition::InArray: return require(context.InArray, "Can't close an array here");
        case Condition::InObject: return require(awaitsName, "Can't close an object here");
        case Condition::NotAProperty: return require(!awaitsName, "Expected a property");
        case Condition::Property: return require(awaitsName, "Can't add a property here");
        case Condition::Value:
            return require(context.InArray || (context.InObject && !awaitsName), "Can't add a value here");
    }
}

void JsonWriter::Begin(Condition condition) {
    DoValidation(condition);
    PutNewline(true);
}

void JsonWriter::Open(std::string_view bracket, WriterContext context) {
    Begin(Condition::NotAProperty);
    Put(bracket);
    _ctxStack.push_back(context);
    if (PrettyPrint) _indentation += _indentValue;
}

void JsonWriter::Close(std::string_view bracket, Condition condition) {
    DoValidation(condition);
    PutNewline(false);
    if (_ctxStack.size() > 1) _ctxStack.pop_back();
    if (_ctxStack.size() == 1) _hasReachedEnd = true;
    Context().ExpectingValue = false;
    if (PrettyPrint) _indentation -= _indentValue;
    Put(bracket);
}

void JsonWriter::AppendToStream(std::string_view text) { *_stream << text; }

void JsonWriter::Put(std::string_view text) {
    if (PrettyPrint && !Context().ExpectingValue && _indentation > 0) Append(std::string(_indentation, '\t'));
    Append(text);
}

void JsonWriter::PutNewline(bool addComma) {
    if (Context().ExpectingValue) return;
    if (addComma && Context().Count > 1) Append(',');
    if (PrettyPrint && _hasWritten) Append('\n');
}

void JsonWriter::PutString(std::string_view text) {
    if (_stream) return Put(Quote(text));
    Put({});
    AppendText(*_buffer, text);
}

}  // namespace Tavo::Data::Json
