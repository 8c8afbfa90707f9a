/*
 * Tests whether text reads as a boolean, number or Guid, and reads it, by passing it to the base
 * parsers. The tests ask a parser that returns an optional and keep only whether it holds a value,
 * while the plain reads call one that raises an error. Tests and reads are separate calls, and no
 * result is carried from one to the other.
 */
#include "engine/base/text/NumberText.h"
#include "engine/base/value/Convert.h"
#include "framework/extension/text/StringExtension.h"

namespace Tavo::Extension::StringExtension {
namespace {

template <class T>
bool ReadsAs(std::string_view value) {
    // The culture is passed explicitly here, whereas the reads below name none.
    return TryParseNumber<T>(value, Culture::Current()).has_value();
}

}  // namespace

bool IsBoolean(std::string_view value) { return TryParseBoolean(value).has_value(); }
bool IsShort(std::string_view value) { return ReadsAs<short>(value); }
bool IsInt(std::string_view value) { return ReadsAs<int>(value); }
bool IsLong(std::string_view value) { return ReadsAs<std::int64_t>(value); }
bool IsFloat(std::string_view value) { return ReadsAs<float>(value); }
bool IsDouble(std::string_view value) { return ReadsAs<double>(value); }
bool IsDecimal(std::string_view value) { return ReadsAs<Decimal>(value); }

bool AsBoolean(std::string_view value) { return ParseBoolean(value); }
short AsShort(std::string_view value) { return ParseNumber<short>(value); }
int AsInt(std::string_view value) { return ParseNumber<int>(value); }
std::int64_t AsLong(std::string_view value) { return ParseNumber<std::int64_t>(value); }
float AsFloat(std::string_view value) { return ParseNumber<float>(value); }
double AsDouble(std::string_view value) { return ParseNumber<double>(value); }
Decimal AsDecimal(std::string_view value) { return Decimal::Parse(value); }

Guid ToGuid(std::string_view value) { return Guid::Parse(value); }
Guid ToGuidSafe(std::string_view value, const Guid& defaultValue) {
    // The default stands in only when nothing could be parsed. ToGuid has no such fallback.
    return Guid::TryParse(value).value_or(defaultValue);
}

}  // namespace Tavo::Extension::StringExtension
