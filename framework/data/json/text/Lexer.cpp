#include "framework/data/json/text/Lexer.h"

#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf16.h"
#include "framework/data/json/JsonException.h"

namespace Tavo::Data::Json {
namespace {

constexpr bool IsWhitespace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(int c) { return Strings::IsAsciiDigit(static_cast<char32_t>(c)); }

/// The character that a backslash and this letter stand for, or 0.
constexpr char ProcessEscChar(int c) {
    switch (c) {
        case '"':
        case '\'':
        case '/':
        case '\\': return static_cast<char>(c);
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return 0;
    }
}

}  // namespace

/// The handlers of the states. Each consumes a whole run of characters, so the table is consulted once for a run.
struct Lexer::Machine {
    using enum State;

    /// Reads a character where the input may not end.
    static int NextChar(Lexer& l) {
        return l._inputChar = l._next == l._end ? -1 : static_cast<unsigned char>(*l._next++);
    }

    /// Reads a character where the input may end: then false.
    static bool GetChar(Lexer& l) {
        l._endOfInput = NextChar(l) == -1;
        return !l._endOfInput;
    }

    static void UngetChar(Lexer& l) { --l._next; }

    /// Skips characters while they pass the test, and reads the one after them.
    template <class TTest>
    static bool GetCharAfter(Lexer& l, TTest skip) {
        const char* at = l._next;
        while (at != l._end && skip(*at)) ++at;
        l._next = at;
        return GetChar(l);
    }

    static bool Go(Lexer& l, State next) {
        l._fsmContext.NextState = next;
        return true;
    }

    static bool Report(Lexer& l, State next = State::BetweenTokens) {
        l._fsmContext.Return = true;
        return Go(l, next);
    }

    static bool Start(Lexer& l) {
        if (!GetCharAfter(l, IsWhitespace)) return true;
        l._runStart = l._next - 1;
        switch (l._inputChar) {
            case ',':
            case ':':
            case '[':
            case ']':
            case '{':
            case '}': return Report(l);
            case '"': return OpenString(l, InDoubleQuotes);
            case '\'': return l.AllowSingleQuotedStrings && OpenString(l, InSingleQuotes);
            case '-': return Go(l, AfterMinus);
            case 't': return Go(l, TrueR);
            case 'f': return Go(l, FalseA);
            case 'n': return Go(l, NullU);
            case '/': return l.AllowComments && Go(l, AfterSlash);
            default: return FirstDigit(l);
        }
    }

    // Numbers.

    static bool FirstDigit(Lexer& l) {
        return IsDigit(l._inputChar) && Go(l, l._inputChar == '0' ? AfterLeadingZero : IntegerDigits);
    }
    static bool EndNumber(Lexer& l) {
        const int c = l._inputChar;
        if (c != ',' && c != ']' && c != '}' && !IsWhitespace(c)) return false;
        UngetChar(l);
        l._stringValue = {l._runStart, l._next};
        return Report(l);
    }
    static bool EndFraction(Lexer& l) {
        return l._inputChar == 'e' || l._inputChar == 'E' ? Go(l, AfterExponentLetter) : EndNumber(l);
    }
    static bool EndInteger(Lexer& l) { return l._inputChar == '.' ? Go(l, AfterPoint) : EndFraction(l); }
    static bool FirstFractionDigit(Lexer& l) { return IsDigit(l._inputChar) && Go(l, FractionDigits); }
    static bool ExponentStart(Lexer& l) {
        return (IsDigit(l._inputChar) || l._inputChar == '+' || l._inputChar == '-') && Go(l, ExponentDigits);
    }

    template <StateHandler Then>
    static bool OneChar(Lexer& l) {
        NextChar(l);
        return Then(l);
    }
    template <StateHandler Then>
    static bool Digits(Lexer& l) {
        return !GetCharAfter(l, IsDigit) || Then(l);
    }

    // Keywords.

    template <char Letter, State Next>
    static bool Expect(Lexer& l) {
        return NextChar(l) == Letter && Go(l, Next);
    }
    template <char Letter>
    static bool ExpectLast(Lexer& l) {
        return NextChar(l) == Letter && Report(l);
    }

    // Strings. Both kinds of quote are reported as a double quote.

    static bool OpenString(Lexer& l, State inside) {
        l._inputChar = '"';
        l._fsmContext.StateStack = inside;
        return Report(l, inside);
    }

    template <char Quote, State Closing>
    static bool InString(Lexer& l) {
        const char* start = l._next;
        const bool hasEscapes = start != l._runStart + 1;
        if (!GetCharAfter(l, [](char c) { return c != Quote && c != '\\'; })) return true;

        const std::string_view run(start, l._next - 1);
        if (hasEscapes)
            l._stringBuffer += run;
        else if (l._inputChar == '\\')
            l._stringBuffer = run;
        if (l._inputChar == '\\') return Go(l, State::AfterBackslash);

        UngetChar(l);
        l._stringValue = hasEscapes ? l._stringBuffer : run;
        return Report(l, Closing);
    }

    static bool CloseString(Lexer& l) {
        NextChar(l);
        l._inputChar = '"';
        return Report(l);
    }

    static bool Escape(Lexer& l) {
        if (NextChar(l) == 'u') return Go(l, UnicodeEscape);
        const char escaped = ProcessEscChar(l._inputChar);
        l._stringBuffer += escaped;
        return escaped != 0 && Go(l, l._fsmContext.StateStack);
    }

    /// Takes adjacent escapes together, so that the halves of a surrogate pair become one character.
    static bool HexUnits(Lexer& l) {
        std::u16string units;
        while (true) {
            int unit = 0;
            for (int i = 0; i < 4; ++i) {
                if (!GetChar(l)) return true;
                const int digit = Strings::HexDigitValue(l._inputChar);
                if (digit < 0) return false;
                unit = unit * 16 + digit;
            }
            units += static_cast<char16_t>(unit);
            if (!std::string_view(l._next, l._end).starts_with("\\u")) break;
            l._next += 2;
        }
        l._stringBuffer += ToUtf8(units);
        return Go(l, l._fsmContext.StateStack);
    }

    // Comments.

    static bool CommentKind(Lexer& l) {
        return l._inputChar == '*' ? Go(l, BlockComment) : l._inputChar == '/' && Go(l, LineComment);
    }
    template <char Last, State Next>
    static bool SkipPast(Lexer& l) {
        GetCharAfter(l, [](char c) { return c != Last; });
        return Go(l, Next);
    }
    static bool CommentStars(Lexer& l) {
        GetCharAfter(l, [](char c) { return c == '*'; });
        return Go(l, l._inputChar == '/' ? BetweenTokens : BlockComment);
    }

    struct Row {
        StateHandler Handler;
        ParserToken Reports;
    };
    static constexpr Row Table[] = {
        {Start, ParserToken::Char},
        {OneChar<FirstDigit>, ParserToken::None},
        {Digits<EndInteger>, ParserToken::Number},
        {OneChar<EndInteger>, ParserToken::Number},
        {OneChar<FirstFractionDigit>, ParserToken::None},
        {Digits<EndFraction>, ParserToken::Number},
        {OneChar<ExponentStart>, ParserToken::None},
        {Digits<EndNumber>, ParserToken::Number},
        {Expect<'r', TrueU>, ParserToken::None},
        {Expect<'u', TrueE>, ParserToken::None},
        {ExpectLast<'e'>, ParserToken::True},
        {Expect<'a', FalseL>, ParserToken::None},
        {Expect<'l', FalseS>, ParserToken::None},
        {Expect<'s', FalseE>, ParserToken::None},
        {ExpectLast<'e'>, ParserToken::False},
        {Expect<'u', NullL>, ParserToken::None},
        {Expect<'l', NullLastL>, ParserToken::None},
        {ExpectLast<'l'>, ParserToken::Null},
        {InString<'"', ClosingDoubleQuote>, ParserToken::CharSeq},
        {CloseString, ParserToken::Char},
        {Escape, ParserToken::None},
        {HexUnits, ParserToken::None},
        {InString<'\'', ClosingSingleQuote>, ParserToken::CharSeq},
        {CloseString, ParserToken::Char},
        {OneChar<CommentKind>, ParserToken::None},
        {SkipPast<'\n', BetweenTokens>, ParserToken::None},
        {SkipPast<'*', AfterCommentStar>, ParserToken::None},
        {CommentStars, ParserToken::None},
    };
    static_assert(std::size(Table) == static_cast<std::size_t>(AfterCommentStar) + 1);

    [[noreturn]] static void ThrowInvalidCharacter(const Lexer& l) {
        if (l._inputChar < 0x80) throw JsonException(l._inputChar);
        std::size_t position = 0;
        throw JsonException(static_cast<int>(NextCodePoint({l._next - 1, l._end}, position)));
    }
};

bool Lexer::NextToken() {
    _fsmContext.Return = false;
    while (true) {
        const Machine::Row& state = Machine::Table[static_cast<int>(_fsmContext.NextState)];
        if (!state.Handler(*this)) Machine::ThrowInvalidCharacter(*this);
        if (_endOfInput) return false;
        if (_fsmContext.Return) {
            _token = state.Reports == ParserToken::Char ? CharToken(_inputChar) : state.Reports;
            return true;
        }
    }
}

}  // namespace Tavo::Data::Json
