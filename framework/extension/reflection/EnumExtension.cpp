/*
 * Finds a number's position among an enumeration's members, for both EnumIndex overloads.
 */
#include "framework/extension/reflection/EnumExtension.h"

#include <algorithm>

namespace Tavo::Extension::EnumExtension {

int Detail::IndexOf(const Type& type, std::uint32_t number, std::uint32_t comparedBits) {
    List<std::uint32_t> numbers;
    for (const Enumerator& member : type.Enumerators()) {
        if (!std::in_range<int>(member.Number)) throw OverflowError();
        numbers.Add(static_cast<std::uint32_t>(member.Number));
    }
    std::ranges::sort(numbers.Span());
    // Masking after the sort keeps the order of the full numbers: members 1 and 256 become 1 and
    // 0, so byte 0 is at position 1.
    for (std::uint32_t& each : numbers) each &= comparedBits;
    return numbers.IndexOf(number);
}

}  // namespace Tavo::Extension::EnumExtension
