/*
 * Sorts a character into a coarse group by testing its ICU general category against a table of
 * masks, where the first match wins.
 */
#include "engine/base/text/UnicodeCategory.h"

#include <utility>

#include <unicode/uchar.h>

namespace Tavo::inline Engine {

UnicodeCategory CategoryOf(char32_t c) {
    using enum UnicodeCategory;
    // U_GC_L_MASK also covers Lu and Ll, so those two must stay ahead of it.
    static constexpr std::pair<std::uint32_t, UnicodeCategory> groups[] = {
        {U_GC_LU_MASK, UppercaseLetter}, {U_GC_LL_MASK, LowercaseLetter},
        {U_GC_L_MASK, OtherLetter},      {U_GC_M_MASK, Mark},
        {U_GC_ND_MASK, DecimalDigit},    {U_GC_Z_MASK, Separator},
        {U_GC_P_MASK, Punctuation},      {U_GC_S_MASK, Symbol},
        {U_GC_CC_MASK, Control},
    };
    const std::uint32_t own = U_GET_GC_MASK(static_cast<UChar32>(c));
    for (const auto& [mask, category] : groups)
        if (own & mask) return category;
    // Non-decimal numbers and unassigned code points end here.
    return Other;
}

}  // namespace Tavo::inline Engine
