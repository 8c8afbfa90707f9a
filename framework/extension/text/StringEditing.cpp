/*
 * Cuts, pads, joins, replaces and formats text that is held as UTF-8 but measured in UTF-16 units.
 * Cuts by count go through Slice, which converts to units, checks the range and converts back,
 * while cuts by marker search the bytes directly and use the offsets of the match itself. The text
 * replacements, and the removal of whole strings, all end in the ReplaceAll that takes a function.
 * Nothing is kept between calls, and each result is a new string, so the arguments stay as they
 * were.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf16.h"
#include "framework/extension/text/StringExtension.h"

namespace Tavo::Extension::StringExtension {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

/// The units from `start` up to `end`.
std::string Slice(std::string_view value, std::int64_t start, std::int64_t end) {
    // Offsets here count units, not bytes: "é" is two bytes of UTF-8 but one unit, so the text is
    // converted before it is cut.
    const std::u16string units = ToUtf16(value);
    // The callers below lean on this check for negative counts. Start equal to end passes and
    // gives empty text.
    if (start < 0 || start > end || end > std::ssize(units)) throw OutOfRangeError("The range lies outside the text.");
    return ToUtf8(std::u16string_view(units).substr(start, end - start));
}

/// Returns the text's length.
std::int64_t RequireLongerThan(std::string_view value, int characterCount) {
    const int length = Utf16Length(value);
    // An equal count is refused too. A negative one passes here and is caught by Slice, in Left
    // because the end falls below zero and in Right because the start falls past the end.
    if (characterCount >= length) {
        throw OutOfRangeError(
            fmt::format("characterCount must be less than length of string (characterCount = {})", characterCount));
    }
    return length;
}

}  // namespace

std::string Before(std::string_view value, std::string_view x) {
    // With no match the length becomes 0, which gives empty text rather than the whole value. The
    // result is not trimmed, unlike that of After and Between.
    const std::size_t at = value.find(x);
    return std::string(value.substr(0, at == NotFound ? 0 : at));
}

std::string After(std::string_view value, std::string_view x) {
    const std::size_t at = value.rfind(x);
    return at == NotFound ? std::string() : std::string(Strings::Trim(value.substr(at + x.size())));
}

std::string Between(std::string_view value, std::string_view x, std::string_view y) {
    const std::size_t first = value.find(x);
    const std::size_t last = value.rfind(y);
    // The gap must hold at least one byte. For "a.b.c" with "." twice, first is 1 and last is 3,
    // so the cut runs from 2 to 3 and gives "b". For "a.b" both are 1, and the result is empty.
    if (first == NotFound || last == NotFound || first + x.size() >= last) return {};
    return std::string(Strings::Trim(value.substr(0, last).substr(first + x.size())));
}

std::string Left(std::string_view value, int characterCount) {
    RequireLongerThan(value, characterCount);
    return Slice(value, 0, characterCount);
}

std::string Right(std::string_view value, int characterCount) {
    const std::int64_t length = RequireLongerThan(value, characterCount);
    return Slice(value, length - characterCount, length);
}

std::string Substring(std::string_view value, int index) {
    // An index equal to the length gives empty text, and a larger one raises OutOfRangeError from
    // Slice.
    return Slice(value, std::max(index, 0), Utf16Length(value));
}

std::string TrimToMaxLength(std::string_view value, int maxLength, std::string_view suffix) {
    // Text that fits is returned before Slice could be asked for more than there is. "abcdef" with
    // 4 and "..." becomes "abcd...", seven units long.
    return Utf16Length(value) <= maxLength ? std::string(value) : Slice(value, 0, maxLength).append(suffix);
}

std::string RemoveLeft(std::string_view value, int length) {
    const int whole = Utf16Length(value);
    // The clamp makes removing more than there is give empty text, where Left and Right would
    // raise an error. A negative length is not clamped and fails in Slice.
    return Slice(value, std::min(length, whole), whole);
}

std::string RemoveRight(std::string_view value, int length) {
    // The length is widened before the subtraction because taking away a very negative int would
    // overflow 32 bits. Such a length then puts the end past the text, and Slice raises the error.
    return Slice(value, 0, std::max<std::int64_t>(std::int64_t{Utf16Length(value)} - length, 0));
}

std::string EnsureStartsWith(std::string_view value, std::string_view prefix) {
    return std::string(CultureText::StartsWith(value, prefix) ? "" : prefix).append(value);
}

std::string EnsureEndsWith(std::string_view value, std::string_view suffix) {
    return std::string(value).append(CultureText::EndsWith(value, suffix) ? "" : suffix);
}

std::string ConcatWith(std::string_view value, const Texts& values) {
    return std::string(value) + Strings::Join(values, "");
}

std::string Repeat(std::string_view value, int repeatCount) {
    if (repeatCount < 0) throw OutOfRangeError("repeatCount cannot be negative.");
    // One byte can be filled in directly. A single character that takes several bytes goes through
    // the loop.
    if (value.size() == 1) return std::string(repeatCount, value.front());
    std::string repeated;
    repeated.reserve(value.size() * repeatCount);
    for (int i = 0; i < repeatCount; ++i) repeated += value;
    return repeated;
}

std::string PadBoth(std::string_view value, int width, char16_t padChar, bool truncate) {
    const int length = Utf16Length(value);
    // Past this line width exceeds length, so both pad counts below are zero or more, as Repeat
    // requires.
    if (width <= length) return truncate ? Slice(value, 0, width) : std::string(value);
    const std::string pad = ToUtf8(padChar);
    // Halving rounds down, and the left side takes what remains: width 8 around 5 units leaves 3,
    // so 1 goes right and 2 go left.
    const int right = (width - length) / 2;
    return Repeat(pad, width - length - right).append(value) + Repeat(pad, right);
}

std::string Remove(std::string_view value, std::u16string_view chars) {
    std::u16string units = ToUtf16(value);
    for (const char16_t unit : chars) std::erase(units, unit);
    return ToUtf8(units);
}

std::string Remove(std::string_view value, const Texts& strings) { return ReplaceAll(value, strings, ""); }

std::string ReplaceAll(std::string_view value, const Texts& oldValues, std::string_view newValue) {
    // The same new value serves for each old one, so the function ignores its argument.
    return ReplaceAll(value, oldValues, [&](const std::string&) { return std::string(newValue); });
}

std::string ReplaceAll(std::string_view value, const Texts& oldValues,
                       const std::function<std::string(const std::string&)>& replacePredicate) {
    if (!replacePredicate) ThrowNullReference();
    std::string text(value);
    // The function is called once for each old value, in list order, and not once for each
    // occurrence. Later old values also see text put in by earlier ones: "a" to "b" and then "b"
    // to "c" turns "ab" into "bb" and then "cc".
    for (const std::string& oldValue : oldValues) text = Strings::Replace(text, oldValue, replacePredicate(oldValue));
    return text;
}

std::string ReplaceAll(std::string_view value, const Texts& oldValues, const Texts& newValues) {
    // Both length checks come before any replacing, so the index below stays within newValues.
    if (newValues.Count() < oldValues.Count())
        throw OutOfRangeError("newValues sequence is shorter than oldValues sequence");
    if (newValues.Count() > oldValues.Count())
        throw OutOfRangeError("newValues sequence is longer than oldValues sequence");
    // This counter pairs the lists by position. It relies on the overload above calling the
    // function exactly once for each old value, in order.
    int next = 0;
    return ReplaceAll(value, oldValues, [&](const std::string&) { return newValues[next++]; });
}

std::string Reverse(std::string_view value) {
    std::u16string units = ToUtf16(value);
    std::ranges::reverse(units);
    return ToUtf8(units);
}

std::string Format(std::string_view value, const List<Value>& args) { return Format(value, Culture::Current(), args); }

std::string Format(std::string_view value, const Culture& provider, const List<Value>& args) {
    return FormatArguments(value, args.Span(), provider);
}

}  // namespace Tavo::Extension::StringExtension
