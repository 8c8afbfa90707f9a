#pragma once

#include <string>
#include <string_view>

#include "framework/data/json/text/ParserToken.h"

namespace Tavo::Data::Json {

/// Cuts UTF-8 text into the tokens of JSON. A string gives three: its quote, a `CharSeq`, and its quote again.
///
/// The text must outlive the lexer.
class Lexer {
public:
    bool AllowComments = true;
    bool AllowSingleQuotedStrings = true;

    explicit Lexer(std::string_view text) : _next(text.data()), _end(text.data() + text.size()) {}

    /// False at the end of the input, which also drops a number or string that it cuts short.
    /// Throws JsonException for a character that fits no token.
    bool NextToken();

    bool EndOfInput() const { return _endOfInput; }
    ParserToken Token() const { return _token; }
    /// The text of a `Number`, or the unescaped text of a `CharSeq`. Valid until the next `CharSeq` is read.
    std::string_view StringValue() const { return _stringValue; }

private:
    /// The states of the machine, in the order of its table.
    enum class State {
        BetweenTokens,
        AfterMinus,
        IntegerDigits,
        AfterLeadingZero,
        AfterPoint,
        FractionDigits,
        AfterExponentLetter,
        ExponentDigits,
        TrueR,
        TrueU,
        TrueE,
        FalseA,
        FalseL,
        FalseS,
        FalseE,
        NullU,
        NullL,
        NullLastL,
        InDoubleQuotes,
        ClosingDoubleQuote,
        AfterBackslash,
        UnicodeEscape,
        InSingleQuotes,
        ClosingSingleQuote,
        AfterSlash,
        LineComment,
        BlockComment,
        AfterCommentStar,
    };

    /// What a state leaves for the machine's next step.
    struct FsmContext {
        bool Return = false;  ///< A token is complete.
        State NextState = State::BetweenTokens;
        State StateStack = State::InDoubleQuotes;  ///< Where to go on after an escape.
    };

    /// False for a character that the state does not accept.
    using StateHandler = bool (*)(Lexer&);
    struct Machine;

    const char* _next;
    const char* _end;
    int _inputChar = 0;  ///< The byte read last, or -1 at the end.
    bool _endOfInput = false;
    FsmContext _fsmContext;

    // Only a string with escapes is copied: every other token's text is a view of the input.
    const char* _runStart = nullptr;
    std::string _stringBuffer;
    std::string_view _stringValue;
    ParserToken _token = ParserToken::None;
};

}  // namespace Tavo::Data::Json
