/*
 * Reads JSON as a stream of tokens without recursion, by running a predictive grammar over the
 * lexer's output. A stack holds the symbols still expected; each step expands the top one by table
 * until it matches the lookahead, turns the match into a reported token, and then fetches the next
 * lookahead. Names, strings and numbers are exposed as text, and numbers and bools also as a typed
 * scalar, all cleared when the next read begins.
 */
#include "framework/data/json/text/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <istream>
#include <iterator>
#include <limits>

#include <fmt/format.h>

#include "engine/base/text/NumberText.h"
#include "engine/base/value/Value.h"
#include "framework/data/json/JsonException.h"

namespace Tavo::Data::Json {
namespace {

using enum ParserToken;

constexpr ParserToken Quote = CharToken('"');
constexpr ParserToken Comma = CharToken(',');
constexpr ParserToken Colon = CharToken(':');
constexpr ParserToken OpenBracket = CharToken('[');
constexpr ParserToken CloseBracket = CharToken(']');
constexpr ParserToken OpenBrace = CharToken('{');
constexpr ParserToken CloseBrace = CharToken('}');

/// The LL(1) table: what a symbol expands to, given the next token. A quote stands for the whole string that it opens.
class ParseTable {
public:
    // Exists tells a rule that expands to nothing, which has Length 0, from a cell with no rule at
    // all.
    struct Production {
        bool Exists = false;
        int Length = 0;
        std::array<ParserToken, 3> Symbols{};
    };

    constexpr ParseTable() {
        // These are the only two ways to start a text, so a bare scalar such as `3` is refused at
        // the top level.
        Add(Text, {OpenBracket}, {Array});
        Add(Text, {OpenBrace}, {Object});
        Add(Array, {OpenBracket}, {OpenBracket, ArrayPrime});
        Add(ArrayPrime, {Quote, OpenBracket, OpenBrace, Number, True, False, Null},
            {ParserToken::Value, ValueRest, CloseBracket});
        Add(ArrayPrime, {CloseBracket}, {CloseBracket});
        Add(Object, {OpenBrace}, {OpenBrace, ObjectPrime});
        Add(ObjectPrime, {Quote}, {Pair, PairRest, CloseBrace});
        Add(ObjectPrime, {CloseBrace}, {CloseBrace});
        Add(Pair, {Quote}, {Quote, Colon, Value});
        Add(PairRest, {Comma}, {Comma, Pair, PairRest});
        // The list ends here without consuming the brace, which matches the CloseBrace waiting
        // beneath it on the stack.
        Add(PairRest, {CloseBrace}, {Epsilon});
        Add(Value, {OpenBracket}, {Array});
        Add(Value, {OpenBrace}, {Object});
        for (const ParserToken scalar : {Quote, Number, True, False, Null}) Add(Value, {scalar}, {scalar});
        // A comma demands another value, and Value has no rule for a closing bracket, so `[1,]` is
        // an error.
        Add(ValueRest, {Comma}, {Comma, Value, ValueRest});
        Add(ValueRest, {CloseBracket}, {Epsilon});
    }

    /// Null where the grammar has no rule.
    constexpr const Production* Find(ParserToken symbol, ParserToken lookahead) const {
        // A terminal that reaches this point did not match the lookahead, so it has no rule and
        // the caller throws.
        if (symbol < Text || symbol > ValueRest) return nullptr;
        const Production& production = _rows[RowOf(symbol)][ColumnOf(lookahead)];
        return production.Exists ? &production : nullptr;
    }

private:
    // Relies on the grammar's own symbols having consecutive codes from Text to ValueRest.
    static constexpr int RowOf(ParserToken symbol) { return static_cast<int>(symbol) - static_cast<int>(Text); }
    /// The named tokens fall on the codes of control characters, which are never tokens.
    static constexpr int ColumnOf(ParserToken lookahead) { return static_cast<int>(lookahead) % Columns; }

    constexpr void Add(ParserToken symbol, std::initializer_list<ParserToken> lookaheads,
                       std::initializer_list<ParserToken> symbols) {
        for (const ParserToken lookahead : lookaheads) {
            Production& production = _rows[RowOf(symbol)][ColumnOf(lookahead)];
            production.Exists = true;
            production.Length = *symbols.begin() == Epsilon ? 0 : static_cast<int>(symbols.size());
            std::copy(symbols.begin(), symbols.end(), production.Symbols.begin());
        }
    }

    static constexpr int Columns = 128;
    Production _rows[static_cast<int>(ValueRest) - static_cast<int>(Text) + 1][Columns];
};

constexpr ParseTable Grammar;

// Succeeds only if the whole text is used and the value fits T. An overflow is a plain false,
// which lets the caller try a wider type.
template <class T>
bool TryParse(std::string_view text, T& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

/// A number too small for a double is 0, and one too large is an error.
double ParseDouble(std::string_view text) {
    // The largest double, which rounding to the writer's 15 digits carries just out of range.
    if (text == "1.79769313486232E+308") return std::numeric_limits<double>::max();
    if (text == "-1.79769313486232E+308") return std::numeric_limits<double>::lowest();
    if (const auto number = TryParseNumber<double>(text)) return *number;
    throw JsonException(fmt::format("Invalid number '{}' in input string", text));
}

[[noreturn]] void ThrowCutShort() { throw JsonException("Input doesn't evaluate to proper JSON text"); }

[[noreturn]] void ThrowInvalidToken(ParserToken token) {
    throw JsonException(token, std::make_exception_ptr(MissingKeyError()));
}

// Takes a pointer so that an empty unique_ptr is reported here and not dereferenced.
std::string ReadToEnd(std::istream* reader) {
    if (!reader) throw ArgumentError("The argument is null: reader");
    return {std::istreambuf_iterator<char>(*reader), {}};
}

}  // namespace

// The lexer is built on the member and not on the moved-from parameter, which works because
// _source is declared before _lexer.
JsonReader::JsonReader(std::string text) : _source(std::move(text)), _lexer(_source) {}
JsonReader::JsonReader(std::istream& reader) : JsonReader(ReadToEnd(&reader)) {}
JsonReader::JsonReader(std::unique_ptr<std::istream> reader) : JsonReader(ReadToEnd(reader.get())) {}

bool JsonReader::Read() {
    _token = JsonToken::None;
    _text = {};
    _scalar = {};
    if (_endOfInput) return false;
    // An empty stack means that the previous text is complete, so another one may begin.
    if (_stackSize == 0) _automatonStack[_stackSize++] = ParserToken::Text;
    // Only the first call fetches a lookahead here, since every later one finds the token that the
    // loop below left. Input without tokens ends at this point.
    if (!std::exchange(_readStarted, true) && !ReadToken()) return false;

    // Commas and colons report nothing.
    while (_token == JsonToken::None) {
        ProcessSymbol(ExpandToTerminal());
        // Running out of input is fine only when nothing more is expected, as after the last
        // closing bracket.
        if (!ReadToken() && _stackSize > 0) ThrowCutShort();
    }
    _endOfJson = _stackSize == 0;
    return true;
}

void JsonReader::Close() { _endOfInput = _endOfJson = true; }

Engine::Value JsonReader::Value() const {
    // Numbers also leave their spelling in _text, so the token kind decides whether text or the
    // scalar is returned.
    if (_token == JsonToken::String || _token == JsonToken::PropertyName) return std::string(_text);
    return std::visit(
        []<class T>(T scalar) -> Engine::Value {
            if constexpr (std::is_arithmetic_v<T>)
                return scalar;
            else
                return {};
        },
        _scalar);
}

bool JsonReader::ReadToken() {
    if (_lexer.NextToken()) return true;
    // Closing at once makes EndOfInput true while the last token is still the current one.
    Close();
    return false;
}

ParserToken JsonReader::ExpandToTerminal() {
    const ParserToken lookahead = _lexer.Token();
    ParserToken symbol = _automatonStack.at(--_stackSize);
    while (symbol != lookahead) {
        const auto* production = Grammar.Find(symbol, lookahead);
        if (!production) ThrowInvalidToken(lookahead);
        // Names and string values both match a quote, so passing through Pair is what tells them
        // apart. ProcessString keeps this mark.
        if (symbol == Pair) _token = JsonToken::PropertyName;
        // Pushed from last to first so that the second symbol ends up on top; the first is not
        // pushed but handled next. For Pair, Quote is matched now while Colon waits above Value.
        for (int i = production->Length - 1; i > 0; --i) _automatonStack.at(_stackSize++) = production->Symbols[i];
        symbol = production->Length > 0 ? production->Symbols[0] : _automatonStack.at(--_stackSize);
    }
    return symbol;
}

void JsonReader::ProcessSymbol(ParserToken symbol) {
    switch (static_cast<int>(symbol)) {
        case '{': return Open(JsonToken::ObjectStart);
        case '[': return Open(JsonToken::ArrayStart);
        case '}':
        case ']':
            --_depth;
            _token = symbol == CloseBrace ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
            return;
        case '"': return ProcessString();
        case static_cast<int>(Number): return ProcessNumber();
        case static_cast<int>(True):
        case static_cast<int>(False):
            _scalar = symbol == True;
            _token = JsonToken::Boolean;
            return;
        case static_cast<int>(Null): _token = JsonToken::Null; return;
    }
}

void JsonReader::Open(JsonToken token) {
    // Level 512 is still accepted, and the opening of level 513 throws.
    if (++_depth > MaxDepth) throw JsonException(fmt::format("The text is nested deeper than {}", MaxDepth));
    _token = token;
}

void JsonReader::ProcessString() {
    // The characters, and the closing quote.
    if (!ReadToken() || !ReadToken()) ThrowCutShort();
    _text = _lexer.StringValue();
    if (_token == JsonToken::None) _token = JsonToken::String;
}

void JsonReader::ProcessNumber() {
    _text = _lexer.StringValue();
    // Sets the scalar and the token only on success, so a failed attempt leaves nothing behind for
    // the next one.
    const auto reads = [this]<class T>(T number, JsonToken token) {
        if (!TryParse(_text, number)) return false;
        _scalar = number;
        _token = token;
        return true;
    };

    // Integers try the narrowest type first: 3 is an Int, 3000000000 a signed Long, and
    // 18446744073709551615 an unsigned one. They skip the float attempt, so one beyond 64 bits
    // becomes a Double.
    if (std::ranges::none_of(_text, [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
        if (reads(0, JsonToken::Int) || reads(std::int64_t(), JsonToken::Long) ||
            reads(std::uint64_t(), JsonToken::Long))
            return;
    } else if (reads(0.0f, JsonToken::Float)) {
        return;
    }
    // Reached by 99999999999999999999, which is too large for a uint64, and by 1e39, which is too
    // large for a float.
    _scalar = ParseDouble(_text);
    _token = JsonToken::Double;
}

}  // namespace Tavo::Data::Json
