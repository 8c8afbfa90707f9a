/*
 * Parses an amount, rounds it to a whole number and cuts its digits to a short text with a unit,
 * falling back to the input text when an Error is thrown on the way.
 */
#include "framework/maths/numbers/BigNumber.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Logger.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/base/text/Utf16.h"

namespace Tavo::Maths::BigNumber {
namespace {

constexpr int ShownDigits = 3;

std::string Shorten(const Decimal& amount) {
    std::string digits = amount.ToString();
    if (amount < 1000) return digits;

    // "1234567" has 2 thousands and 1 whole digit, so "123" becomes "1.23" and takes Unit[1], "M".
    // The amount must be rounded beforehand, since the length has to count whole digits alone.
    const std::size_t thousands = (digits.size() - 1) / 3;
    const std::size_t wholeDigits = digits.size() - 3 * thousands;
    digits.resize(ShownDigits);
    while (digits.size() > wholeDigits && digits.back() == '0') digits.pop_back();
    if (digits.size() > wholeDigits) digits.insert(wholeDigits, 1, '.');
    return digits.append(Unit[thousands - 1]);
}

}  // namespace

std::string Format(std::string_view number) {
    if (Utf16Length(number) <= ShownDigits) return std::string(number);
    try {
        return Shorten(Decimal::Parse(number).Round());
    } catch (const Error& error) {
        Logger::Warning(fmt::format("BigNumber Error{}\n{}", number, ToString(error)));
        return std::string(number);
    }
}

}  // namespace Tavo::Maths::BigNumber
