/*
 * Maps a type's description to its TypeCode by its position in a table.
 */
#include "engine/base/value/Convertible.h"

#include <algorithm>

namespace Tavo::inline Engine {

TypeCode TypeCodeOf(const Type& type) {
    // In the order of TypeCode, after Object.
    static const Type* const types[] = {&TypeOf<bool>(),          &TypeOf<char16_t>(),      &TypeOf<std::int8_t>(),
                                        &TypeOf<std::uint8_t>(),  &TypeOf<std::int16_t>(),  &TypeOf<std::uint16_t>(),
                                        &TypeOf<int>(),           &TypeOf<std::uint32_t>(), &TypeOf<std::int64_t>(),
                                        &TypeOf<std::uint64_t>(), &TypeOf<float>(),         &TypeOf<double>(),
                                        &TypeOf<Decimal>(),       &TypeOf<DateTime>(),      &TypeOf<std::string>()};
    // Compares addresses, which relies on TypeOf giving one Type object per type.
    const auto at = std::ranges::find(types, &type);
    // Object takes code 0, hence the 1: int stands at index 6 and gives Int32, which is 7. A
    // change of order in the table or the enumeration must be made in both.
    return at == std::end(types) ? TypeCode::Object : static_cast<TypeCode>(at - types + 1);
}

}  // namespace Tavo::inline Engine
