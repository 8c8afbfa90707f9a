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

/// The LL(1) table: what a symbol expands to, given the next token.
class ParseTable {
public:
    struct Production {
        bool Exists = false;
        int Length = 0;
        std::array<ParserToken, 3> Symbols{};
    };

    constexpr ParseTable() {
        Add(Text, {OpenBracket}, {Array});
        Add(Text, {OpenBrace}, {Object});
        Add(Array, {OpenBracket}, {OpenBracket, ArrayPrime});
        Add(ArrayPrime, {Quote, OpenBracket, OpenBrace, Number, True, False, Null},
            {ParserToken::Value, ValueRest, CloseBracket});
        Add(ArrayPrime, {CloseBracket}, {CloseBracket});
        Add(Object, {OpenBrace}, {OpenBrace, ObjectPrime});
        Add(ObjectPrime, {Quote}, {Pair, PairRest, CloseBrace});
        Add(ObjectPrime, {CloseBrace}, {CloseBrace});
        Add(Pair, {Quote}, {String, Colon, Value});
        Add(PairRest, {Comma}, {Comma, Pair, PairRest});
        Add(PairRest, {CloseBrace}, {Epsilon});
        Add(String, {Quote}, {Quote, CharSeq, Quote});
        Add(Value, {Quote}, {String});
        Add(Value, {OpenBracket}, {Array});
        Add(Value, {OpenBrace}, {Object});
        for (const ParserToken scalar : {Number, True, False, Null}) Add(Value, {scalar}, {scalar});
        Add(ValueRest, {Comma}, {Comma, Value, ValueRest});
        Add(ValueRest, {CloseBracket}, {Epsilon});
    }

    /// Null where the grammar has no rule.
    constexpr const Production* Find(ParserToken symbol, ParserToken lookahead) const {
        if (symbol < Text || symbol > String) return nullptr;
        const Production& production = _rows[RowOf(symbol)][ColumnOf(lookahead)];
        return production.Exists ? &production : nullptr;
    }

private:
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
    Production _rows[static_cast<int>(String) - static_cast<int>(Text) + 1][Columns];
};

constexpr ParseTable Grammar;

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

std::string ReadToEnd(std::istream* reader) {
    if (!reader) throw ArgumentError("The argument is null: reader");
    return {std::istreambuf_iterator<char>(*reader), {}};
}

}  // namespace

JsonReader::JsonReader(std::string text)
    : _source(std::move(text)), _lexer(_source), _automatonStack{End, ParserToken::Text} {}
JsonReader::JsonReader(std::istream& reader) : JsonReader(ReadToEnd(&reader)) {}
JsonReader::JsonReader(std::unique_ptr<std::istream> reader) : JsonReader(ReadToEnd(reader.get())) {}

bool JsonReader::Read() {
    _token = JsonToken::None;
    _text = {};
    _scalar = {};
    if (_endOfInput) return false;
    if (std::exchange(_endOfJson, false)) _automatonStack = {End, ParserToken::Text};
    if (!std::exchange(_readStarted, true) && !ReadToken()) return false;

    _parserInString = _parserReturn = false;
    while (!_parserReturn) {
        const ParserToken symbol = _automatonStack.back();
        if (symbol == End) throw JsonException(_lexer.Token());  // Only when reading on after an error.
        _automatonStack.pop_back();
        ProcessSymbol(symbol);
        if (symbol != _lexer.Token())
            Expand(symbol);
        else if (!ReadToken() && _automatonStack.back() != End)
            throw JsonException("Input doesn't evaluate to proper JSON text");
    }
    _endOfJson = _automatonStack.back() == End;
    return true;
}

void JsonReader::Close() { _endOfInput = _endOfJson = true; }

Engine::Value JsonReader::Value() const {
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
    Close();
    return false;
}

void JsonReader::Expand(ParserToken symbol) {
    const auto* production = Grammar.Find(symbol, _lexer.Token());
    if (!production) throw JsonException(_lexer.Token(), std::make_exception_ptr(MissingKeyError()));
    for (int i = production->Length; i-- > 0;) _automatonStack.push_back(production->Symbols[i]);
}

void JsonReader::Report(JsonToken token) {
    _token = token;
    _parserReturn = true;
}

void JsonReader::ProcessSymbol(ParserToken symbol) {
    switch (static_cast<int>(symbol)) {
        case '{':
        case '[':
            if (++_depth > MaxDepth) throw JsonException(fmt::format("The text is nested deeper than {}", MaxDepth));
            return Report(symbol == OpenBrace ? JsonToken::ObjectStart : JsonToken::ArrayStart);
        case '}':
        case ']': --_depth; return Report(symbol == CloseBrace ? JsonToken::ObjectEnd : JsonToken::ArrayEnd);
        case '"':
            if (std::exchange(_parserInString, true)) Report(_token == JsonToken::None ? JsonToken::String : _token);
            return;
        case static_cast<int>(Pair): _token = JsonToken::PropertyName; return;
        case static_cast<int>(CharSeq): _text = _lexer.StringValue(); return;
        case static_cast<int>(Number): return ProcessNumber();
        case static_cast<int>(True):
        case static_cast<int>(False): _scalar = symbol == True; return Report(JsonToken::Boolean);
        case static_cast<int>(Null): return Report(JsonToken::Null);
    }
}

void JsonReader::ProcessNumber() {
    _text = _lexer.StringValue();
    const auto reads = [this]<class T>(T number, JsonToken token) {
        if (!TryParse(_text, number)) return false;
        _scalar = number;
        Report(token);
        return true;
    };

    if (std::ranges::none_of(_text, [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
        if (reads(0, JsonToken::Int) || reads(std::int64_t(), JsonToken::Long) ||
            reads(std::uint64_t(), JsonToken::Long))
            return;
    } else if (reads(0.0f, JsonToken::Float)) {
        return;
    }
    _scalar = ParseDouble(_text);
    Report(JsonToken::Double);
}

}  // namespace Tavo::Data::Json
