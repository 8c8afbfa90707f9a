#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo::inline Engine {
class Decimal;
}

namespace Tavo::Data::Json {

/// A push writer, and the only maker of JSON text. Saves hold its output, so no byte of its format may change.
///
/// The text is pure ASCII. A call that would make it malformed throws JsonException and writes nothing.
class JsonWriter {
public:
    bool PrettyPrint = false;  ///< One value to a line, indented by tabs.
    bool Validate = true;

    /// Writes into a buffer of its own, which ToString gives.
    JsonWriter() = default;
    /// These write to a sink, which must outlive the writer.
    explicit JsonWriter(std::string& sb) : _buffer(&sb) {}
    explicit JsonWriter(std::ostream* writer);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    /// Tabs to a level; at least 1.
    int IndentValue() const { return _indentValue; }
    void SetIndentValue(int value);
    /// The stream written to; null when the sink is a string.
    std::ostream* TextWriter() const { return _stream; }

    template <std::same_as<bool> TBool>
    void Write(TBool value) {
        WriteVerbatim(value ? "true" : "false");
    }
    void Write(int value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(const Decimal& value);
    /// A float keeps 7 significant digits and a double 15. JSON has no infinities and no NaN: those throw.
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);
    void Write(std::nullopt_t) { WriteVerbatim("null"); }
    /// Writes a value whose JSON text the caller already has, such as a number as it was read.
    void WriteVerbatim(std::string_view text);

    void WriteArrayStart();
    void WriteArrayEnd();
    void WriteObjectStart();
    void WriteObjectEnd();
    void WritePropertyName(std::string_view name);
    /// The same, for a name whose JSON text, from Quote, the caller keeps: a member's, which is written again and
    /// again.
    void WritePropertyName(std::string_view name, std::string_view quoted);

    /// Writes a whole object whose JSON text the caller has made, as though it had been opened, filled and closed.
    /// Compact text only: the writer must not pretty-print.
    void WriteObjectVerbatim(std::string_view text);

    /// A text as JSON writes it, quotes and escapes included.
    static std::string Quote(std::string_view text);
    // The JSON text of a value, as Write puts it, appended to `text`.
    static void AppendText(std::string& text, std::string_view value);
    static void AppendText(std::string& text, float value);
    static void AppendText(std::string& text, double value);
    static void AppendText(std::string& text, std::int64_t value);
    static void AppendText(std::string& text, std::uint64_t value);

    /// Makes the writer ready for another text, and empties its own buffer.
    void Reset();
    /// The text in the writer's own buffer; empty when it writes to a sink.
    const std::string& ToString() const { return _instStringBuilder; }

private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    /// An open container, or the top level.
    struct WriterContext {
        int Count = 0;
        bool InArray = false;
        bool InObject = false;
        bool ExpectingValue = false;
        int Padding = 0;  ///< The length of the longest name so far.
    };

    WriterContext& Context() { return _ctxStack.back(); }
    void DoValidation(Condition condition);
    void Begin(Condition condition);
    void Open(std::string_view bracket, WriterContext context);
    void Close(std::string_view bracket, Condition condition);

    // Inline, since each member of a record is a few of these.
    void Append(std::string_view text) {
        _hasWritten = true;
        _stream ? AppendToStream(text) : void(_buffer->append(text));
    }
    void Append(char c) {
        _hasWritten = true;
        _stream ? AppendToStream({&c, 1}) : _buffer->push_back(c);
    }
    void AppendToStream(std::string_view text);
    void Put(std::string_view text);
    void PutNewline(bool addComma);
    void PutString(std::string_view text);
    void EndPropertyName(std::string_view name);

    std::vector<WriterContext> _ctxStack = {WriterContext()};
    bool _hasReachedEnd = false;
    bool _hasWritten = false;
    int _indentation = 0;
    int _indentValue = 1;

    std::string _instStringBuilder;
    std::string* _buffer = &_instStringBuilder;
    std::ostream* _stream = nullptr;
};

}  // namespace Tavo::Data::Json
