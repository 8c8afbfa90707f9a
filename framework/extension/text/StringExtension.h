#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/io/MemoryStream.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/base/numbers/Guid.h"
#include "engine/base/text/CultureText.h"
#include "engine/base/text/Encoding.h"
#include "engine/base/text/Format.h"
#include "engine/base/text/Regex.h"

/// Operations on text. Every length, index and count is in 16-bit units.
namespace Tavo::Extension::StringExtension {

using Texts = List<std::string>;

// Tests.

inline bool IsNullOrEmpty(std::string_view value) { return value.empty(); }
inline bool IsNotNullOrEmpty(std::string_view value) { return !value.empty(); }
bool IsEmptyOrWhiteSpace(std::string_view value);
bool IsNotEmptyOrWhiteSpace(std::string_view value);
std::string IfEmptyOrWhiteSpace(std::string_view value, std::string_view defaultValue);
/// Whether there is a digit anywhere in it.
bool IsNumber(std::string_view value);
/// Whether it is exactly one Chinese character.
bool IsChinese(std::string_view value);

// Parsing. The tests use the current culture, but the reads use the invariant one, and raise FormatError or
// OverflowError.

bool IsBoolean(std::string_view value);
bool IsShort(std::string_view value);
bool IsInt(std::string_view value);
bool IsLong(std::string_view value);
bool IsFloat(std::string_view value);
bool IsDouble(std::string_view value);
bool IsDecimal(std::string_view value);
bool AsBoolean(std::string_view value);
short AsShort(std::string_view value);
int AsInt(std::string_view value);
std::int64_t AsLong(std::string_view value);
float AsFloat(std::string_view value);
double AsDouble(std::string_view value);
Decimal AsDecimal(std::string_view value);
Guid ToGuid(std::string_view value);
Guid ToGuidSafe(std::string_view value, const Guid& defaultValue = {});

// Searching.

bool Contains(std::string_view value, std::string_view comparisonValue, StringComparison comparisonType);
bool ContainsAny(std::string_view value, const Texts& values);
bool ContainsAny(std::string_view value, StringComparison comparisonType, const Texts& values);
/// False for no values.
bool ContainsAll(std::string_view value, const Texts& values);
bool ContainsAll(std::string_view value, StringComparison comparisonType, const Texts& values);
bool EqualsAny(std::string_view value, StringComparison comparisonType, const Texts& values);
bool In(std::string_view value, const Texts& strings);
/// A star in the pattern stands for any run of units.
bool IsLike(std::string_view value, std::string_view pattern);
bool IsLikeAny(std::string_view value, const Texts& patterns);

// Cutting.

/// What precedes the first `x`; empty when there is none.
std::string Before(std::string_view value, std::string_view x);
/// What follows the last `x`, trimmed.
std::string After(std::string_view value, std::string_view x);
/// What lies between the first `x` and the last `y`, trimmed.
std::string Between(std::string_view value, std::string_view x, std::string_view y);
/// The count must be less than the length: even an equal one raises OutOfRangeError.
std::string Left(std::string_view value, int characterCount);
std::string Right(std::string_view value, int characterCount);
/// A negative index gives the whole text.
std::string Substring(std::string_view value, int index);
/// The suffix is added only to text that was cut, and does not count toward the length.
std::string TrimToMaxLength(std::string_view value, int maxLength, std::string_view suffix = {});
std::string RemoveLeft(std::string_view value, int length);
std::string RemoveRight(std::string_view value, int length);

// Building and replacing. Replacements run one after the other, and an empty old value raises ArgumentError.

std::string EnsureStartsWith(std::string_view value, std::string_view prefix);
std::string EnsureEndsWith(std::string_view value, std::string_view suffix);
std::string ConcatWith(std::string_view value, const Texts& values);
std::string Repeat(std::string_view value, int repeatCount);
/// Centres the text; an odd unit of padding goes to the left.
std::string PadBoth(std::string_view value, int width, char16_t padChar, bool truncate = false);
std::string Remove(std::string_view value, std::u16string_view chars);
std::string Remove(std::string_view value, const Texts& strings);
std::string ReplaceAll(std::string_view value, const Texts& oldValues, std::string_view newValue);
std::string ReplaceAll(std::string_view value, const Texts& oldValues,
                       const std::function<std::string(const std::string&)>& replacePredicate);
/// Lists of different lengths raise OutOfRangeError.
std::string ReplaceAll(std::string_view value, const Texts& oldValues, const Texts& newValues);
/// Keeps a braced pair of literals from reading as the two ends of one text.
inline std::string ReplaceAll(std::string_view value, const Texts& oldValues,
                              std::initializer_list<std::string> newValues) {
    return ReplaceAll(value, oldValues, Texts(newValues));
}
std::string Reverse(std::string_view value);

template <class TValues = List<Value>>
std::string Join(std::string_view separator, const TValues& values) {
    std::string joined;
    std::string_view lead;
    for (const auto& item : values)
        joined.append(std::exchange(lead, separator)).append(FormatValue(item, {}, Culture::Current()));
    return joined;
}

/// Composite formatting, in the current culture unless another is given.
std::string Format(std::string_view value, const List<Value>& args);
std::string Format(std::string_view value, const Culture& provider, const List<Value>& args);

template <class... T>
std::string Format(std::string_view value, const T&... args) {
    return Engine::Format(Culture::Current(), value, args...);
}

// Regular expressions.

/// The texts of a pattern's matches. The first walk searches and the others reuse that, so keep it to one thread.
class MatchValueSequence {
public:
    MatchValueSequence(std::string_view text, std::string_view pattern, RegexOptions options)
        : _text(text), _pattern(pattern), _options(options) {}

    Texts::const_iterator begin() const { return Found().begin(); }
    Texts::const_iterator end() const { return Found().end(); }

private:
    const Texts& Found() const;

    std::string _text;
    std::string _pattern;
    RegexOptions _options;
    mutable std::optional<Texts> _found;
};

bool IsMatch(std::string_view value, std::string_view pattern);
bool IsMatch(std::string_view value, const Regex& regex);
/// The text of the first match; empty when there is none.
std::string Match(std::string_view value, std::string_view pattern);
std::string Match(std::string_view value, const Regex& regex);
List<RegexMatch> Matches(std::string_view value, std::string_view regexPattern, RegexOptions options = {});
MatchValueSequence MatchValues(std::string_view value, std::string_view regexPattern, RegexOptions options = {});
std::string ReplaceWith(std::string_view value, std::string_view regexPattern, std::string_view replaceValue,
                        RegexOptions options = {});
Texts SplitWith(std::string_view value, std::string_view regexPattern, RegexOptions options = {});

// Words and lines.

/// Neighbouring separators give empty words.
Texts GetWords(std::string_view value);
std::string GetWordByIndex(std::string_view value, int index);
/// "MaxSpeed2" gives "Max Speed 2".
std::string SpaceOnUpper(std::string_view value);
std::string ToUpperFirstLetter(std::string_view value);
/// Words that are wholly in capitals stay as they are.
std::string ToTitleCase(std::string_view value, const Culture& cultureInfo = Culture::Current());
/// By a few rough rules of English, which also give "daies" and "boxs".
std::string ToPlural(std::string_view singular);
/// Counts the pieces between carriage returns; line feeds do not count.
int GetLines(std::string_view value);
/// The text of some lines, without the end of the last. Empty text raises NullReferenceError.
std::string SubStringWithLine(std::string_view value, int startLine = 0, std::string_view endStr = "\n");
std::string SubStringWithLine(std::string_view value, int startLine, int lines, std::string_view endStr = "\n");
/// The lines from last to first, each followed by a line feed.
std::string ReverseLine(std::string_view value);

// Encodings. Malformed Base64 or gzip raises FormatError.

Bytes GetBytes(std::string_view value, const Encoding& encoding = Encoding::Default());
/// What is left of the text after passing through both encodings.
std::string Encode(std::string_view value, const Encoding& oldEncode, const Encoding& newEncode);
std::string EncodeBase64(std::string_view value, const Encoding& encoding = Encoding::Utf8());
std::string DecodeBase64(std::string_view value, const Encoding& encoding = Encoding::Utf8());
/// The text's gzip, as Base64.
std::string Compress(std::string_view value);
std::string Decompress(std::string_view value);
MemoryStream ToStream(std::string_view value, const Encoding& encoding = Encoding::Utf8());
/// Writes markup, control and entity characters, or with `all` every unit, as numeric references. With `replace`,
/// the spaces and line feeds that remain become "&nbsp;" and "<br />".
std::string ToHtmlSafe(std::string_view value, bool all = false, bool replace = false);

// Paths. Failures raise IOError.

bool ExistDirectory(std::string_view directoryPath);
std::string CreateDirectory(std::string_view directoryPath);
/// Fails for a directory that has content.
std::string DeleteDirectory(std::string_view directoryPath);
bool ExistFile(std::string_view filePath);
std::string DeleteFile(std::string_view filePath);
std::string WriteAllText(std::string_view text, std::string_view saveFilePath);
/// UTF-8, unless a byte-order mark names another encoding.
std::string ReadAllText(std::string_view filePath);
Bytes ReadAllBytes(std::string_view filePath);
Texts ReadAllLines(std::string_view filePath);
/// A rooted `nextPath` replaces `path`.
std::string CombinePath(std::string_view path, std::string_view nextPath);
std::string CombinePaths(std::string_view path, const Texts& paths);

}  // namespace Tavo::Extension::StringExtension
