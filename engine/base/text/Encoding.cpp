/*
 * Converts between UTF-8 text and other encodings through ICU, with UTF-16 in the middle. An
 * Encoding holds only a converter's name, and each conversion opens its own converter from it.
 * GetMarkedString compares the start of the data with the encoded byte-order marks before it falls
 * back to GetString.
 */
#include "engine/base/text/Encoding.h"

#include <algorithm>

#include <fmt/format.h>
#include <unicode/ucnv.h>

#include "engine/base/text/backend/Icu.h"

namespace Tavo::inline Engine {
namespace {

icu::LocalUConverterPointer Open(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUConverterPointer converter(ucnv_open(name.c_str(), &status));
    // An empty name is refused even where ICU opens a converter for it.
    if (name.empty() || U_FAILURE(status)) throw ArgumentError(fmt::format("There is no encoding '{}'.", name));
    return converter;
}

}  // namespace

Encoding Encoding::Find(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    // Stores ICU's own name for the converter, so encodings found as "latin1" and "ISO-8859-1"
    // compare equal.
    return Encoding(ucnv_getName(Open(std::string(name)).getAlias(), &status));
}

Bytes Encoding::GetBytes(std::string_view text) const {
    const auto converter = Open(_name);
    UErrorCode status = U_ZERO_ERROR;
    if (!_name.starts_with("UTF-")) ucnv_setSubstString(converter.getAlias(), u"?", 1, &status);
    const icu::UnicodeString units = Icu::From(text);
    // Sized for the worst case, then cut to the count that was written.
    Bytes bytes(UCNV_GET_MAX_BYTES_FOR_STRING(units.length(), ucnv_getMaxCharSize(converter.getAlias())));
    const int count = units.extract(reinterpret_cast<char*>(bytes.data()), static_cast<std::int32_t>(bytes.size()),
                                    converter.getAlias(), status);
    Icu::Check(status);
    bytes.resize(count);
    return bytes;
}

std::string Encoding::GetString(ByteSpan bytes) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString units(reinterpret_cast<const char*>(bytes.data()), static_cast<std::int32_t>(bytes.size()),
                                   Open(_name).getAlias(), status);
    Icu::Check(status);
    return Icu::ToText(units);
}

std::string Encoding::GetMarkedString(ByteSpan bytes) const {
    // UTF-32's mark begins with UTF-16's, so it is tried first.
    for (const Encoding& marked : {Utf8(), Utf32(), Utf16(), Utf16BigEndian()}) {
        // The mark is U+FEFF in the encoding itself, such as EF BB BF for UTF-8.
        const Bytes mark = marked.GetBytes("\uFEFF");
        if (bytes.size() >= mark.size() && std::ranges::equal(bytes.first(mark.size()), mark))
            return marked.GetString(bytes.subspan(mark.size()));
    }
    return GetString(bytes);
}

}  // namespace Tavo::inline Engine
