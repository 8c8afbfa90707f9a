#include "framework/data/json/text/ParserToken.h"

namespace Tavo::Data::Json {

std::string ToString(ParserToken token) {
    static constexpr const char* Names[] = {
        "None", "Number",   "True",  "False",      "Null",  "CharSeq",   "Char",   "Text", "Object", "ObjectPrime",
        "Pair", "PairRest", "Array", "ArrayPrime", "Value", "ValueRest", "String", "End",  "Epsilon"};
    if (token < ParserToken::None || token > ParserToken::Epsilon) return std::to_string(static_cast<int>(token));
    return Names[static_cast<int>(token) - static_cast<int>(ParserToken::None)];
}

}  // namespace Tavo::Data::Json
