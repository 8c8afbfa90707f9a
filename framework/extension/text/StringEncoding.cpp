/*
 * Turns text into bytes, Base64, gzip or HTML references, and back again for all but the last. The
 * encoding and compressing functions are short chains over the base classes, and each decoder
 * undoes its partner's steps in reverse order, so both must be given the same encoding. ToHtmlSafe
 * works apart from these: it walks the UTF-16 units and looks each one up in a fixed table of code
 * ranges.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/text/Base64.h"
#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf16.h"
#include "framework/extension/io/Gzip.h"
#include "framework/extension/text/StringExtension.h"

namespace Tavo::Extension::StringExtension {
namespace {

// Both bounds are inclusive. Last defaults to First, so {38} in the table below means the single
// code 38.
struct CodeRange {
    char16_t First;
    char16_t Last = First;
};

/// Control codes, the characters of markup, and nearly all that HTML 4 has named entities for.
constexpr CodeRange EscapedCodes[] = {
    {0, 26},    {28, 31},     {34},         {38},         {39},         {60},         {62},   {123, 127}, {160, 256},
    {338},      {339},        {352},        {353},        {376},        {402},        {710},  {732},      {913, 929},
    {931, 937}, {945, 969},   {977},        {978},        {982},        {8194},       {8195}, {8201},     {8204, 8207},
    {8211},     {8212},       {8216, 8218}, {8220, 8222}, {8224, 8226}, {8230},       {8240}, {8242},     {8243},
    {8249},     {8250},       {8254},       {8364},       {8482},       {8592, 8596}, {8629}, {8704},     {8706},
    {8707},     {8709},       {8711, 8713}, {8715},       {8719},       {8721},       {8722}, {8727},     {8730},
    {8733},     {8734},       {8736},       {8743, 8747}, {8756},       {8764},       {8773}, {8776},     {8800},
    {8801},     {8804},       {8805},       {8834, 8836}, {8838},       {8839},       {8853}, {8855},     {8869},
    {8901},     {8968, 8971}, {9674},       {9824},       {9827},       {9829},       {9830}};

bool IsEscaped(char16_t unit) {
    // A plain scan of the table: 60 matches {60}, while 65 lies between {62} and {123, 127} and
    // matches nothing.
    return std::ranges::any_of(EscapedCodes,
                               [&](CodeRange range) { return unit >= range.First && unit <= range.Last; });
}

}  // namespace

Bytes GetBytes(std::string_view value, const Encoding& encoding) { return encoding.GetBytes(value); }

std::string Encode(std::string_view value, const Encoding& oldEncode, const Encoding& newEncode) {
    // Reads from the inside out: to bytes and back in the old encoding, then to bytes and back in
    // the new one.
    return newEncode.GetString(newEncode.GetBytes(oldEncode.GetString(oldEncode.GetBytes(value))));
}

std::string EncodeBase64(std::string_view value, const Encoding& encoding) {
    return Base64::Encode(encoding.GetBytes(value));
}

std::string DecodeBase64(std::string_view value, const Encoding& encoding) {
    return encoding.GetString(Base64::Decode(value));
}

// GetBytes is left at its default encoding here, so Decompress must read with Encoding::Default()
// and not with UTF-8 by name.
std::string Compress(std::string_view value) { return Base64::Encode(Gzip::Compress(GetBytes(value))); }

std::string Decompress(std::string_view value) {
    return Encoding::Default().GetString(Gzip::Decompress(Base64::Decode(value)));
}

MemoryStream ToStream(std::string_view value, const Encoding& encoding) {
    return MemoryStream::Of(encoding.GetBytes(value));
}

std::string ToHtmlSafe(std::string_view value, bool all, bool replace) {
    // Text of white space alone gives an empty result, even with `all` or `replace` set.
    if (Strings::IsBlank(value)) return {};
    // `all` wins over `replace`: with both set, spaces and line feeds become numeric references as
    // well.
    const bool keepsLayout = replace && !all;
    std::u16string safe;
    for (const char16_t unit : ToUtf16(value)) {
        // The layout tests must come before the table, because a line feed is code 10 and falls in
        // {0, 26}. Tested later, it would become "&#10;" instead of a break.
        if (keepsLayout && unit == u'\n')
            safe += u"<br />";
        else if (keepsLayout && unit == u' ')
            safe += u"&nbsp;";
        else if (all || IsEscaped(unit))
            safe += ToUtf16(fmt::format("&#{};", static_cast<int>(unit)));
        else
            safe += unit;
    }
    return ToUtf8(safe);
}

}  // namespace Tavo::Extension::StringExtension
