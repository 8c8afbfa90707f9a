/*
 * Compares and searches text in one of two ways. Ordinal comparisons turn both sides into UTF-16
 * and work on the units, while cultural ones build an ICU collator for the current or the
 * invariant culture and, for searches, run a StringSearch with it. The case functions use neither
 * and map single characters.
 */
#include "engine/base/text/CultureText.h"

#include <memory>

#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>

#include "engine/base/text/Strings.h"
#include "engine/base/text/backend/Icu.h"

namespace Tavo::inline Engine::CultureText {
namespace {

using enum StringComparison;

bool IsOrdinal(StringComparison comparison) { return comparison == Ordinal || comparison == OrdinalIgnoreCase; }

// UTF-16 order differs from that of UTF-8 bytes: U+1F600 begins with the unit 0xD83D and so sorts
// before U+FF21.
std::u16string OrdinalUnits(std::string_view text, StringComparison comparison) {
    return comparison == Ordinal ? ToUtf16(text) : ToUtf16(Strings::ToUpper(text));
}

std::unique_ptr<icu::Collator> CollatorFor(StringComparison comparison) {
    const bool isCurrent = comparison == CurrentCulture || comparison == CurrentCultureIgnoreCase;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(Icu::LocaleOf(isCurrent ? Culture::Current() : Culture::Invariant()), status));
    Icu::Check(status);
    // Secondary strength ignores case but still heeds accents, so "a" equals "A" and differs from
    // "á".
    if (comparison == CurrentCultureIgnoreCase || comparison == InvariantCultureIgnoreCase)
        collator->setStrength(icu::Collator::SECONDARY);
    return collator;
}

/// Runs `test` on a search for `part`.
template <class TTest>
bool Search(std::string_view text, std::string_view part, StringComparison comparison, TTest test) {
    // ICU refuses an empty pattern or text, so both are settled here. An empty part is found in
    // any text, even an empty one.
    if (part.empty() || text.empty()) return part.empty();
    const auto collator = CollatorFor(comparison);
    UErrorCode status = U_ZERO_ERROR;
    icu::StringSearch search(Icu::From(part), Icu::From(text), &dynamic_cast<icu::RuleBasedCollator&>(*collator),
                             nullptr, status);
    // Lets matches share characters, so that "aa" is found in "aaa" at 0 and at 1.
    search.setAttribute(USEARCH_OVERLAP, USEARCH_ON, status);
    Icu::Check(status);
    return test(search, status);
}

/// Whether the language tells a dotted from a dotless I.
bool HasTwoIs(const Culture& culture) {
    // A name without a hyphen is taken whole, since `find` then gives npos.
    const std::string language = culture.Name.substr(0, culture.Name.find('-'));
    return language == "tr" || language == "az";
}

}  // namespace

int Compare(std::string_view a, std::string_view b, StringComparison comparison) {
    if (IsOrdinal(comparison)) return OrdinalUnits(a, comparison).compare(OrdinalUnits(b, comparison));
    return CollatorFor(comparison)->compare(Icu::From(a), Icu::From(b));
}

bool Contains(std::string_view text, std::string_view part, StringComparison comparison) {
    if (IsOrdinal(comparison))
        return OrdinalUnits(text, comparison).find(OrdinalUnits(part, comparison)) != std::u16string::npos;
    return Search(text, part, comparison,
                  [](icu::StringSearch& search, UErrorCode& status) { return search.first(status) != USEARCH_DONE; });
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // Equal bytes settle the matter without the cost of a collator.
    return text.starts_with(prefix) ||
           Search(text, prefix, CurrentCulture,
                  [](icu::StringSearch& search, UErrorCode& status) { return search.first(status) == 0; });
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ||
           Search(text, suffix, CurrentCulture, [](icu::StringSearch& search, UErrorCode& status) {
               const int start = search.last(status);
               // Without a match `start` is -1 and the length 0, which can't equal the length of a
               // text.
               return start + search.getMatchedLength() == search.getText().length();
           });
}

char32_t ToUpper(char32_t c, const Culture& culture) {
    // A character whose upper case is several characters, such as "ß", comes back unchanged.
    return c == U'i' && HasTwoIs(culture) ? U'İ' : static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t ToLower(char32_t c, const Culture& culture) {
    return c == U'I' && HasTwoIs(culture) ? U'ı' : static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

}  // namespace Tavo::inline Engine::CultureText
