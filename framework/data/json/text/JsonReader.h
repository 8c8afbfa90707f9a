#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "framework/data/json/text/Lexer.h"

namespace Tavo::inline Engine {
class Value;
}

namespace Tavo::Data::Json {

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,    ///< Signed, or unsigned above the signed range.
    Float,   ///< Any number with a fraction or an exponent that a float can hold.
    Double,  ///< A number beyond the range of a float, or an integer beyond 64 bits.
    String,
    Boolean,
    Null,
};

/// A pull reader of JSON texts, each an object or an array. One input may hold several in a row.
///
/// Malformed text throws JsonException, and the reader is of no use after that. It looks one token ahead, so an
/// invalid character is reported by the Read before its own.
class JsonReader {
public:
    /// Deeper nesting is refused, so that those who read by recursion cannot run out of stack.
    static constexpr int MaxDepth = 512;

    bool SkipNonMembers = true;  ///< Whether the mapper passes over a name that its target type lacks.

    /// Text that is read where it lies, and so must outlive the reader.
    struct Borrowed {
        std::string_view Text;
    };

    explicit JsonReader(std::string text);
    explicit JsonReader(Borrowed text) : _lexer(text.Text) {}
    /// The stream forms take in all that is left of the stream.
    explicit JsonReader(std::istream& reader);
    explicit JsonReader(std::unique_ptr<std::istream> reader);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    bool AllowComments() const { return _lexer.AllowComments; }
    void SetAllowComments(bool allow) { _lexer.AllowComments = allow; }
    bool AllowSingleQuotedStrings() const { return _lexer.AllowSingleQuotedStrings; }
    void SetAllowSingleQuotedStrings(bool allow) { _lexer.AllowSingleQuotedStrings = allow; }

    /// Moves to the next token; false once the input has ended.
    bool Read();
    void Close();

    bool EndOfInput() const { return _endOfInput; }
    /// Whether the current token completed a text.
    bool EndOfJson() const { return _endOfJson; }

    JsonToken Token() const { return _token; }
    /// The current token's name, string, number or bool; null for the other tokens.
    Engine::Value Value() const;
    /// A name or string, or a number as the input spells it. Valid until the next Read.
    std::string_view Text() const { return _text; }
    /// The current number or bool without boxing, or null when it is not a T.
    template <class T>
    const T* Scalar() const {
        return std::get_if<T>(&_scalar);
    }

private:
    bool ReadToken();
    /// Expands the symbols that are due until the next token matches one.
    ParserToken ExpandToTerminal();
    void ProcessSymbol(ParserToken symbol);
    void ProcessNumber();
    void ProcessString();
    void Open(JsonToken token);

    std::string _source;
    Lexer _lexer;
    /// Each open container keeps two symbols waiting, and the innermost a few more.
    std::array<ParserToken, 2 * MaxDepth + 8> _automatonStack;
    std::size_t _stackSize = 0;
    int _depth = 0;
    bool _endOfJson = false;
    bool _endOfInput = false;
    bool _readStarted = false;

    JsonToken _token = JsonToken::None;
    std::string_view _text;
    std::variant<std::monostate, bool, int, std::int64_t, std::uint64_t, float, double> _scalar;
};

}  // namespace Tavo::Data::Json
