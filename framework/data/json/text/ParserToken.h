#pragma once

#include <string>

namespace Tavo::Data::Json {

/// A symbol of the grammar. A value below `None` is a character that stands for itself.
enum class ParserToken {
    None = 65536,

    // What the lexer reports.
    Number,
    True,
    False,
    Null,
    CharSeq,
    Char,

    // What the parser expands.
    Text,
    Object,
    ObjectPrime,
    Pair,
    PairRest,
    Array,
    ArrayPrime,
    Value,
    ValueRest,
    String,

    End,
    Epsilon,
};

constexpr ParserToken CharToken(int character) { return static_cast<ParserToken>(character); }

/// The symbol's name, or a character's decimal code.
std::string ToString(ParserToken token);

}  // namespace Tavo::Data::Json
