/*
 * Helpers for UTF-8 text that work by code point where case or white space matters, and by bytes
 * where they search for a part. The trimming functions return views into the caller's text, which
 * must stay alive, while splitting, replacing and case mapping build new strings.
 */
#include "engine/base/text/Strings.h"

#include <unicode/uchar.h>

#include "engine/base/Error.h"
#include "engine/base/text/Utf16.h"

namespace Tavo::inline Engine::Strings {
namespace {

// Maps one character to one character, without regard to locale, so "ß" stays as it is instead of
// becoming "SS".
char32_t UpperOf(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t LowerOf(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    // Just an estimate, as a mapped character can take a different number of bytes: "ı" has two,
    // its capital "I" one.
    mapped.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) AppendUtf8(mapped, map(NextCodePoint(text, position)));
    return mapped;
}

}  // namespace

int HexDigitValue(char32_t c) {
    if (IsAsciiDigit(c)) return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a') + 10;
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A') + 10;
    return -1;
}

bool IsWhiteSpace(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    // This includes no-break spaces, on which number parsing relies to accept a plain space as a
    // group separator.
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::string_view TrimStart(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 0;
        if (!IsWhiteSpace(NextCodePoint(text, length))) break;
        text.remove_prefix(length);
    }
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty()) {
        // Steps back over continuation bytes to where the last character begins. For the bytes 61
        // C2 A0, start moves from 2 to 1, the no-break space is decoded there, and "a" remains. A
        // decode that stops short of the end, as with a space before a stray 80, ends the
        // trimming.
        std::size_t start = text.size() - 1;
        while (start > 0 && (text[start] & 0xC0) == 0x80) --start;
        std::size_t end = start;
        if (!IsWhiteSpace(NextCodePoint(text, end)) || end != text.size()) break;
        text = text.substr(0, start);
    }
    return text;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

List<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    List<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 forever, so the text is then one part. With Keep,
        // "a,,b" gives three parts and an empty text gives one.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) parts.Add(std::string(part));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

List<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) throw ArgumentError("The text to replace is empty.");
    std::string replaced;
    // The search resumes behind the replaced part, so inserted text is not searched again: "aaa"
    // with "aa" replaced by "a" gives "aa".
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToUpper(std::string_view text) { return MapCharacters(text, UpperOf); }

std::string ToLower(std::string_view text) { return MapCharacters(text, LowerOf); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t inA = 0;
    std::size_t inB = 0;
    // Byte lengths are not compared up front, because equal texts may differ in them, as "ı" and
    // "I" do.
    while (inA < a.size() && inB < b.size())
        if (UpperOf(NextCodePoint(a, inA)) != UpperOf(NextCodePoint(b, inB))) return false;
    return inA == a.size() && inB == b.size();
}

}  // namespace Tavo::inline Engine::Strings
